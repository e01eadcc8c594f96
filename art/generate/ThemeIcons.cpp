// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "ThemeIcons.h"

#include "AppInfo.h"
#include "look/ArtFiles.h"

#include <QFileInfo>
#include <QList>
#include <QPainter>
#include <QSaveFile>

namespace artgen {

namespace {

// Each size has its own whole numbers, near 48x48's 3, 12, 3 and 1 scaled, so
// that no edge falls between pixels; 16 px has no room for a bevel.
using Grid = IconGrid;

// In each row two margins, three cells and two gaps add up to the size, so the motif fills the
// square evenly: for 24, 2 * 1 + 3 * 6 + 2 * 2 = 24. A new row must keep this sum.
constexpr Grid kGrids[] = {
    {16, 1, 4, 1, 0},  {24, 1, 6, 2, 1},   {32, 2, 8, 2, 1},     {48, 3, 12, 3, 1},
    {64, 4, 16, 4, 1}, {128, 8, 32, 8, 3}, {256, 16, 64, 16, 5},
};

// Gives null for a size without a row. ScalableThemeIcon dereferences the result for 48 unchecked,
// so that row must stay.
const Grid* GridOf(int size)
{
    for (const Grid& grid : kGrids)
        if (grid.size == size)
            return &grid;
    return nullptr;
}

struct Patch {
    QRect rect;
    QColor colour;
};

// The icon as filled rectangles, painted in order.
QList<Patch> Patches(const Grid& g)
{
    const QColor grey(192, 192, 192), red(255, 0, 0), green(0, 255, 0);
    const QColor light(255, 255, 255), shadow(128, 128, 128);
    const QColor layout[3][3] = {
        {grey, red, grey},
        {green, grey, green},
        {grey, red, grey},
    };

    // The black square comes first because later patches cover earlier ones; what stays uncovered
    // forms the margins and gaps.
    QList<Patch> patches{{QRect(0, 0, g.size, g.size), Qt::black}};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const QRect cell(g.margin + col * (g.cell + g.gap), g.margin + row * (g.cell + g.gap), g.cell, g.cell);
            patches.append({cell, layout[row][col]});
            if (g.bevel == 0)
                continue;
            // Light at the top and left, shadow at the bottom and right; the
            // shadow owns the two corners where they meet.
            const int b = g.bevel, c = g.cell;
            patches.append({QRect(cell.left(), cell.top(), c - b, b), light});
            patches.append({QRect(cell.left(), cell.top(), b, c - b), light});
            // QRect::bottom() is the last row inside the rectangle, hence the + 1: a 64 px cell at
            // y 16 ends at 79, and a bevel of 5 starts at 75 and covers 75 to 79.
            patches.append({QRect(cell.left(), cell.bottom() - b + 1, c, b), shadow});
            patches.append({QRect(cell.right() - b + 1, cell.top(), b, c), shadow});
        }
    }
    return patches;
}

} // namespace

QImage IconOnGrid(const IconGrid& grid)
{
    // The new image's pixels are uninitialised; the first patch, as large as the image, sets them
    // all.
    QImage image(grid.size, grid.size, QImage::Format_RGB32);
    QPainter painter(&image);
    for (const Patch& patch : Patches(grid))
        painter.fillRect(patch.rect, patch.colour);
    return image;
}

QImage ThemeIcon(int size)
{
    const Grid* grid = GridOf(size);
    // A null image cannot be saved, so an unknown size shows up as a failure in WriteThemeIcons.
    return grid ? IconOnGrid(*grid) : QImage();
}

QString ScalableThemeIcon()
{
    const Grid& grid = *GridOf(48);
    QString svg = QStringLiteral(
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" viewBox=\"0 0 %1 %1\">\n")
                      .arg(grid.size);
    // SVG also paints later elements over earlier ones, so the patch order carries over unchanged.
    for (const Patch& p : Patches(grid)) {
        svg += QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>\n")
                   .arg(p.rect.x())
                   .arg(p.rect.y())
                   .arg(p.rect.width())
                   .arg(p.rect.height())
                   .arg(p.colour.name());
    }
    return svg + "</svg>\n";
}

bool WriteThemeIcons(const QDir& folder)
{
    bool ok = true;
    // Writes no file itself: it creates the parent folders and returns the full path, or an empty
    // string if that fails.
    const auto write = [&folder](const std::string& name) {
        const QString file = folder.filePath(QString::fromStdString(name));
        return QDir().mkpath(QFileInfo(file).path()) ? file : QString();
    };
    for (int size : kThemeIconSizes) {
        const QString file = write(zentile::look::ThemeIconFile(size));
        ok &= !file.isEmpty() && ThemeIcon(size).save(file, "PNG");
    }
    QSaveFile svg(write(zentile::kScalableIconFile));
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // write leaves an existing icon intact.
    ok &= svg.open(QIODevice::WriteOnly) && svg.write(ScalableThemeIcon().toUtf8()) >= 0 && svg.commit();
    return ok;
}

} // namespace artgen

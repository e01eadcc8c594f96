// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "ProgramIconEngine.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <vector>

#include "AppInfo.h"
#include "Art.h"
#include "look/ArtFiles.h"
#include "look/MainWindowLook.h"

namespace zentile {

namespace {

// Draws the program icon from a set of square pictures, choosing one by size and decoding it anew
// for each request. Painting goes through pixmap(), which shares its choice of file and its final
// size with actualSize(). Only the sorted list of sizes and paths is kept, shared by all engines;
// no pixels are.
struct IconFile {
    int size;
    QString path;
};

// Every picture of the icon, smallest first.
std::vector<IconFile> IconFiles()
{
    const int programIconSize = look::kTitleIcon.width;
    std::vector<IconFile> files{{programIconSize, ArtResource(kProgramIconFile)},
                                {programIconSize * 2, ArtResource(look::ScaledPictureFile(kProgramIconFile, 2))}};
    for (int size : kThemeIconSizes)
        files.push_back({size, ArtResource(look::ThemeIconFile(size))});
    // FileFor takes the first picture that is large enough, which is the smallest such one only in
    // this order.
    std::sort(files.begin(), files.end(), [](const IconFile& a, const IconFile& b) { return a.size < b.size; });
    return files;
}

const std::vector<IconFile>& Files()
{
    static const std::vector<IconFile> files = IconFiles();
    return files;
}

const IconFile& FileFor(const QSize& size)
{
    // The longer side decides, so the picture covers the request in both directions.
    const int wanted = std::max(size.width(), size.height());
    for (const IconFile& file : Files()) {
        if (file.size >= wanted)
            return file;
    }
    return Files().back();
}

} // namespace

QList<QSize> ProgramIconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    QList<QSize> sizes;
    for (const IconFile& file : Files()) {
        if (file.size <= kLargestOffered)
            sizes.append(QSize(file.size, file.size));
    }
    return sizes;
}

QSize ProgramIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State)
{
    const int drawn = FileFor(size).size;
    // The result is square and never larger than the picture: with a 128 pixel picture, a 100x60
    // request gives 60x60, and a 300x300 request gives 128x128.
    return QSize(drawn, drawn).scaled(size.boundedTo(QSize(drawn, drawn)), Qt::KeepAspectRatio);
}

QPixmap ProgramIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    if (size.isEmpty())
        return QPixmap();
    // Read as an image: QPixmap's own loading would keep a copy in the pixmap cache.
    QImage image = ReadPicture(FileFor(size).path);
    const QSize actual = actualSize(size, mode, state);
    if (image.size() != actual)
        image = image.scaled(actual, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPixmap picture = QPixmap::fromImage(std::move(image));
    if (mode == QIcon::Normal)
        return picture;
    // The greyed or highlighted look is the style's, as for any icon.
    return QIcon(picture).pixmap(actual, mode, state);
}

void ProgramIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    // The request is in device pixels: a 32x32 rectangle at ratio 2 asks for 64x64, and setting
    // the ratio on the result brings it back to 32x32 when drawn.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    QPixmap picture = pixmap(rect.size() * ratio, mode, state);
    picture.setDevicePixelRatio(ratio);
    const QSize shown = picture.deviceIndependentSize().toSize();
    // A picture smaller than the rectangle, or square in an oblong one, is centred rather than
    // stretched.
    painter->drawPixmap(
        QRect(rect.topLeft() + QPoint((rect.width() - shown.width()) / 2, (rect.height() - shown.height()) / 2), shown),
        picture);
}

QIconEngine* ProgramIconEngine::clone() const
{
    // Engines hold no state of their own, so a new one equals a copy.
    return new ProgramIconEngine;
}

QString ProgramIconEngine::key() const
{
    return QStringLiteral("ProgramIconEngine");
}

} // namespace zentile

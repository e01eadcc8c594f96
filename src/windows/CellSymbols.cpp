// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "CellSymbols.h"

#include <QPainter>
#include <QPainterPath>
#include <QVariant>
#include <QWidget>

#include <cmath>

namespace zentile {

namespace {

// SetCellSymbol and CellSymbolOf share this dynamic property, so the symbol travels with the
// widget and a style can read it from any QWidget.
constexpr const char* kSymbolProperty = "zentileCellSymbol";

// Relative luminance of an sRGB colour (WCAG 2).
double Luminance(const QColor& c)
{
    // Undoes the sRGB curve for a channel of 0 to 1. The weights below add up to 1, so black gives
    // 0 and white gives 1.
    auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

// The outline of a filled symbol inside a box of the given side around the centre.
QPainterPath FilledShape(CellSymbol symbol, QPointF centre, double side)
{
    QPainterPath path;
    const double half = side / 2;
    switch (symbol) {
    case CellSymbol::Circle:
        path.addEllipse(centre, half, half);
        break;
    case CellSymbol::Triangle: {
        // Point up, the base a little wider than the box so the area matches the others.
        const double top = centre.y() - half, bottom = centre.y() + half;
        // With a side of 16.5 the base reaches 8.25 * 1.15, about 9.49, to each side of the
        // centre.
        path.moveTo(centre.x(), top);
        path.lineTo(centre.x() + half * 1.15, bottom);
        path.lineTo(centre.x() - half * 1.15, bottom);
        path.closeSubpath();
        break;
    }
    case CellSymbol::Square:
        path.addRect(QRectF(centre.x() - half, centre.y() - half, side, side));
        break;
    case CellSymbol::Cross:
    case CellSymbol::None:
        // Both leave the path empty; DrawCellSymbol strokes the cross itself and returns early for
        // None.
        break;
    }
    return path;
}

} // namespace

void SetCellSymbol(QWidget* button, CellSymbol symbol)
{
    button->setProperty(kSymbolProperty, static_cast<int>(symbol));
}

CellSymbol CellSymbolOf(const QWidget* button)
{
    // A null button, or one whose symbol was never set, counts as None. A style may be asked to
    // draw without a widget, so null does occur.
    const QVariant value = button ? button->property(kSymbolProperty) : QVariant();
    return value.isValid() ? static_cast<CellSymbol>(value.toInt()) : CellSymbol::None;
}

QColor SymbolColour(const QColor& cellColour)
{
    const double l = Luminance(cellColour);
    // The contrast ratio is the lighter luminance plus 0.05 over the darker plus 0.05. A mid grey
    // of 128 has a luminance of about 0.216, giving 5.3 against black and 3.9 against white, so
    // black is chosen; a tie also goes to black.
    const double againstBlack = (l + 0.05) / 0.05;
    const double againstWhite = 1.05 / (l + 0.05);
    return againstBlack >= againstWhite ? QColor(Qt::black) : QColor(Qt::white);
}

void DrawCellSymbol(QPainter& painter, const QRect& cell, CellSymbol symbol, const QColor& cellColour)
{
    if (symbol == CellSymbol::None || cell.isEmpty())
        return;
    const QColor fill = SymbolColour(cellColour);
    const QColor edge = fill == QColor(Qt::black) ? QColor(Qt::white) : QColor(Qt::black);
    // About half the cell: 16.5 px on the 33 px button, scaled with it.
    const double side = std::min(cell.width(), cell.height()) * 0.5;
    // QRect's own centre is rounded to whole pixels. Through QRectF a 33 px cell at 0 has its
    // centre at 16.5, not 16.
    const QPointF centre = QRectF(cell).center();

    // Paired with the restore at the end, so that antialiasing does not carry over to what the
    // caller paints next.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (symbol == CellSymbol::Cross) {
        const double half = side * 0.45;
        QPainterPath strokes;
        strokes.moveTo(centre + QPointF(-half, -half));
        strokes.lineTo(centre + QPointF(half, half));
        strokes.moveTo(centre + QPointF(half, -half));
        strokes.lineTo(centre + QPointF(-half, half));
        // For a side of 16.5 the stroke is 3.96 px wide and its edge 5.96, so 1 px of edge shows
        // all round. The edge must be painted first or it would hide the fill.
        const double width = side * 0.24;
        painter.strokePath(strokes, QPen(edge, width + 2, Qt::SolidLine, Qt::SquareCap));
        painter.strokePath(strokes, QPen(fill, width, Qt::SolidLine, Qt::SquareCap));
    } else {
        const QPainterPath shape = FilledShape(symbol, centre, side);
        // The 2 px pen is centred on the outline and the fill then covers its inner half, leaving
        // 1 px outside. The miter join keeps the corners sharp.
        painter.strokePath(shape, QPen(edge, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.fillPath(shape, fill);
    }
    painter.restore();
}

} // namespace zentile

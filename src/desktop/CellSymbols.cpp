// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "CellSymbols.h"

#include <QPainter>
#include <QPainterPath>
#include <QVariant>
#include <QWidget>

namespace zentile {

namespace {

// Keeps each cell button's symbol as a dynamic property on the button and paints that symbol over
// the cell. SetCellSymbol and CellSymbolOf share this property name, so a value written by one is
// found by the other. DrawCellSymbol chooses the colours from the cell's own, then strokes a cross
// as two lines or paints the outline that FilledShape builds.
constexpr const char* kSymbolProperty = "zentileCellSymbol";

// Shape points count from the cell's top left corner: point (3, 4) in a cell at (10, 20) is drawn
// at (13, 24).
QPointF PointOf(const look::Point& p, const QPointF& origin)
{
    return origin + QPointF(p.x, p.y);
}

// The outline of a filled symbol.
QPainterPath FilledShape(CellSymbol symbol, const look::SymbolShape& shape, const QPointF& origin)
{
    QPainterPath path;
    const QPointF centre = PointOf(shape.centre, origin);
    const double half = shape.Half();
    switch (symbol) {
    case CellSymbol::Circle:
        path.addEllipse(centre, half, half);
        break;
    case CellSymbol::Triangle: {
        const auto corners = shape.Triangle();
        path.moveTo(PointOf(corners[0], origin));
        path.lineTo(PointOf(corners[1], origin));
        path.lineTo(PointOf(corners[2], origin));
        path.closeSubpath();
        break;
    }
    case CellSymbol::Square:
        path.addRect(QRectF(centre.x() - half, centre.y() - half, shape.side, shape.side));
        break;
    // Neither has an outline to fill: DrawCellSymbol strokes the cross itself and returns early
    // for None.
    case CellSymbol::Cross:
    case CellSymbol::None:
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
    // A null button, or one that was never given a symbol, yields an invalid value and so None.
    const QVariant value = button ? button->property(kSymbolProperty) : QVariant();
    return value.isValid() ? static_cast<CellSymbol>(value.toInt()) : CellSymbol::None;
}

QColor SymbolColour(const QColor& cellColour)
{
    const look::Rgb rgb{cellColour.red(), cellColour.green(), cellColour.blue()};
    return look::SymbolFillIsBlack(rgb) ? QColor(Qt::black) : QColor(Qt::white);
}

void DrawCellSymbol(QPainter& painter, const QRect& cell, CellSymbol symbol, const QColor& cellColour)
{
    if (symbol == CellSymbol::None || cell.isEmpty())
        return;
    const QColor fill = SymbolColour(cellColour);
    const QColor edge = fill == QColor(Qt::black) ? QColor(Qt::white) : QColor(Qt::black);
    const look::SymbolShape shape(cell.width(), cell.height());
    const QPointF origin = QRectF(cell).topLeft();

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (symbol == CellSymbol::Cross) {
        const QPointF centre = PointOf(shape.centre, origin);
        const double reach = shape.CrossReach();
        QPainterPath strokes;
        strokes.moveTo(centre + QPointF(-reach, -reach));
        strokes.lineTo(centre + QPointF(reach, reach));
        strokes.moveTo(centre + QPointF(reach, -reach));
        strokes.lineTo(centre + QPointF(-reach, reach));
        const double width = shape.CrossWidth();
        // The edge goes down first as a wider line, and the fill covers its middle, leaving half
        // of kSymbolEdgeWidth on each side. Both arms are in one path, so the edge of one arm
        // never cuts across the fill of the other.
        painter.strokePath(strokes, QPen(edge, width + look::kSymbolEdgeWidth, Qt::SolidLine, Qt::SquareCap));
        painter.strokePath(strokes, QPen(fill, width, Qt::SolidLine, Qt::SquareCap));
    } else {
        const QPainterPath outline = FilledShape(symbol, shape, origin);
        // The pen is centred on the outline, so the fill drawn next hides its inner half. Filling
        // first would let the edge eat into the shape.
        painter.strokePath(outline, QPen(edge, look::kSymbolEdgeWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.fillPath(outline, fill);
    }
    painter.restore();
}

} // namespace zentile

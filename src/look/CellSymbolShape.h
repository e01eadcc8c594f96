// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <array>

#include "look/Colours.h"
#include "modFunction.h"

// The shapes of the symbols look, which adds a shape to each coloured cell
// for players who cannot tell the colours apart. Every front end draws them
// from this geometry, at any cell size.
namespace zentile::look {

// Shapes differ in outline, not only in size.
enum class CellSymbol { None, Circle, Triangle, Square, Cross };

// The face carries no shape; red a circle, green a triangle, blue a square
// and a state without a colour a cross.
constexpr CellSymbol SymbolOf(modFunction::ColourKey key)
{
    switch (key) {
    case modFunction::ColourKey::Face:
        return CellSymbol::None;
    case modFunction::ColourKey::Red:
        return CellSymbol::Circle;
    case modFunction::ColourKey::Green:
        return CellSymbol::Triangle;
    case modFunction::ColourKey::Blue:
        return CellSymbol::Square;
    case modFunction::ColourKey::NoColour:
        break;
    }
    return CellSymbol::Cross;
}

struct Point {
    double x = 0;
    double y = 0;
};

// A symbol centred in a cell: about half the cell (16.5 px on the 33 px
// button), filled with black or white and edged with the other, so the
// outline stays visible on any cell colour and to any eye.
struct SymbolShape {
    explicit SymbolShape(double cellWidth, double cellHeight);

    Point centre;
    double side; // the box the circle, triangle and square fill
    double Half() const { return side / 2; }
    // Point up, the base a little wider than the box so the area matches the others.
    std::array<Point, 3> Triangle() const;
    // The cross: two strokes from corner to corner, square-capped.
    double CrossReach() const { return side * 0.45; } // from the centre, along each axis
    double CrossWidth() const { return side * 0.24; }
};

// Width of the edge around a filled shape, and added to a cross's strokes.
inline constexpr double kSymbolEdgeWidth = 2;

// Black or white, whichever stands out more from the cell colour (the larger
// contrast ratio of WCAG 2's relative luminances).
bool SymbolFillIsBlack(const Rgb& cellColour);

} // namespace zentile::look

// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QRect>

class QPainter;
class QWidget;

namespace zentile {

// How a cell button shows its state: by colour alone (the game's look), or
// with a shape on top for players who cannot tell the colours apart.
enum class CellLook { ColourOnly, ColourAndSymbol };

// The shape of each state; shapes differ in outline, not only in size.
enum class CellSymbol { None, Circle, Triangle, Square, Cross };

// The symbol a cell button shows, kept on the button itself so that the
// style can find it while painting.
void SetCellSymbol(QWidget* button, CellSymbol symbol);
CellSymbol CellSymbolOf(const QWidget* button);

// Black or white, whichever stands out more from the cell colour (the larger
// contrast ratio of relative luminances).
QColor SymbolColour(const QColor& cellColour);

// Draws the symbol centred in the cell rectangle, filled with SymbolColour and
// edged with the other of black and white, so the outline stays visible on any
// cell colour and to any eye.
void DrawCellSymbol(QPainter& painter, const QRect& cell, CellSymbol symbol, const QColor& cellColour);

} // namespace zentile

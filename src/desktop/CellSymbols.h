// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QRect>

#include "look/CellSymbolShape.h"

class QPainter;
class QWidget;

namespace zentile {

// How a cell button shows its state: by colour alone (the game's look), or
// with a shape on top for players who cannot tell the colours apart.
enum class CellLook { ColourOnly, ColourAndSymbol };

using look::CellSymbol;

// The symbol a cell button shows, kept on the button itself so that the
// style can find it while painting.
void SetCellSymbol(QWidget* button, CellSymbol symbol);
CellSymbol CellSymbolOf(const QWidget* button);

// Black or white, whichever stands out more from the cell colour.
QColor SymbolColour(const QColor& cellColour);

// Draws the symbol's shape (look::SymbolShape) centred in the cell rectangle,
// filled with SymbolColour and edged with the other of black and white.
void DrawCellSymbol(QPainter& painter, const QRect& cell, CellSymbol symbol, const QColor& cellColour);

} // namespace zentile

// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QPoint>
#include <QRect>
#include <vector>

class QPainter;

namespace artgen {

// Draws one cell as a raised push button in the colour of its state (0 to 3).
void DrawCell(QPainter& painter, const QRect& cell, int state);

// Draws a square board whose cells are given row by row, left to right.
void DrawBoard(QPainter& painter, QPoint topLeft, int cellSize, const std::vector<int>& states);

} // namespace artgen

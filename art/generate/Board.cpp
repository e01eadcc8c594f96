// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "Board.h"

#include <QPainter>

#include <cmath>

#include "ArtColours.h"

namespace artgen {

// Cells are painted straight onto the caller's painter with integer rectangles, and no pen, brush
// or font is changed. DrawBoard lays out the grid and calls DrawCell for each square, passing on a
// state that indexes kCellColours directly and so must be 0 to 3.
void DrawCell(QPainter& painter, const QRect& cell, int state)
{
    painter.fillRect(cell, kCellColours[state]);
    // A two-pixel bevel: light at the top and left, dark at the bottom and right.
    const int l = cell.left(), t = cell.top(), r = cell.right(), b = cell.bottom();
    painter.fillRect(QRect(l, t, cell.width() - 1, 1), kHighlight);
    painter.fillRect(QRect(l, t, 1, cell.height() - 1), kHighlight);
    painter.fillRect(QRect(l, b, cell.width(), 1), kDarkShadow);
    painter.fillRect(QRect(r, t, 1, cell.height()), kDarkShadow);
    painter.fillRect(QRect(l + 1, b - 1, cell.width() - 2, 1), kShadow);
    painter.fillRect(QRect(r - 1, t + 1, 1, cell.height() - 2), kShadow);
}

void DrawBoard(QPainter& painter, QPoint topLeft, int cellSize, const std::vector<int>& states)
{
    // The side comes from the count alone: 9 states give 3 and 49 give 7. The count must be a
    // perfect square; an empty list draws nothing.
    const int size = static_cast<int>(std::lround(std::sqrt(states.size())));
    for (int row = 0; row < size; ++row) {
        for (int col = 0; col < size; ++col) {
            const QRect cell(topLeft.x() + col * cellSize, topLeft.y() + row * cellSize, cellSize, cellSize);
            DrawCell(painter, cell, states[row * size + col]);
        }
    }
}

} // namespace artgen

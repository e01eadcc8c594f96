// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "CellLayout.h"

#include "WindowOps.h"
#include "flow/Paint.h"

namespace zentile {

void ArrangeCells(WindowOps& w, int16_t cellCount, int16_t boardSize)
{
    const int16_t last = static_cast<int16_t>(cellCount - 1);
    int left = 0;
    int rowTop = 0;
    // Each position is chained from a button already placed: the left edge
    // from the button to the left, the row top from the button above.
    for (int16_t i = 1; i <= last; ++i) {
        w.CreateCellButton(i);
        w.SetCellButtonVisible(i, true);
        if (i % boardSize != 0) {
            const Rect previous = w.CellButtonGeometry(static_cast<int16_t>(i - 1));
            left = previous.Left + previous.Width;
        } else {
            const Rect above = w.CellButtonGeometry(static_cast<int16_t>(i - boardSize));
            left = 0;
            rowTop = above.Top + above.Height;
        }
        w.MoveCellButton(i, left, rowTop);
    }
    const Rect cell0 = w.CellButtonGeometry(0);
    w.SetFieldSize(left + cell0.Width, rowTop + cell0.Height);
    PaintCells(w);
}

} // namespace zentile

// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "PressEffect.h"

namespace zentile::solver {

// Lists each press's own cell first, then the neighbours that pass the edge tests, which stop a
// press from wrapping into the next row. On a 3 × 3 board, press 0 gives {0, 1, 3} and press 4
// gives {4, 3, 5, 1, 7}.
std::vector<std::vector<int>> CellsSteppedByPress(int boardSize)
{
    const int b = boardSize;
    std::vector<std::vector<int>> stepped(b * b);
    for (int r = 0; r < b; ++r) {
        for (int c = 0; c < b; ++c) {
            std::vector<int>& cells = stepped[r * b + c];
            cells.push_back(r * b + c);
            if (c > 0)
                cells.push_back(r * b + c - 1);
            if (c < b - 1)
                cells.push_back(r * b + c + 1);
            if (r > 0)
                cells.push_back((r - 1) * b + c);
            if (r < b - 1)
                cells.push_back((r + 1) * b + c);
        }
    }
    return stepped;
}

} // namespace zentile::solver

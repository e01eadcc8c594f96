// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <vector>

namespace zentile::solver {

// The cells a press on each cell steps, on a board of boardSize × boardSize
// cells numbered row by row: the cell itself and its orthogonal neighbours
// inside the board. Entry k lists the cells stepped by a press on cell k.
std::vector<std::vector<int>> CellsSteppedByPress(int boardSize);

} // namespace zentile::solver

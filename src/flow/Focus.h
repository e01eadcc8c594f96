// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <optional>

namespace zentile {

class WindowOps;

// Where the keyboard focus goes. While a board stands it stays on the board:
// on the cell that had it, or else on the first cell, where each stage starts.
// When the board goes, the main window itself takes it (GameEnd).
void FocusBoard(WindowOps& w);

// After a message or input box: back onto the board if one stands.
void FocusAfterBox(WindowOps& w);

// The arrow keys on the board: the cell `columns` to the right (left when
// negative) and `rows` down (up) from cell index, or none past the board's
// edge. The focus stops there rather than wrapping or leaving the board.
std::optional<int16_t> CellBeside(int16_t index, int columns, int rows);

} // namespace zentile

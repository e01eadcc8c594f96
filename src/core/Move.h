// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>

namespace zentile {

// Steps cell i on to its next state: 0, 1, ..., ColorCount - 1, 0. A state at
// or above ColorCount - 1 (only a hand-edited data file can bring one) goes to 0.
void RotateCell(int16_t i);

// Steps cell k and each of its orthogonal neighbours on the board. Which
// neighbours exist is read from the edge tag of cell k alone.
void StepCells(int16_t k);

// Counts one turn. The counter stops at 32767 rather than wrapping.
void CountTurn();

// Status panel 2's text for a turn number, e.g. "1ターン".
std::string TurnText(int16_t turn);

} // namespace zentile

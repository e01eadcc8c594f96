// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace zentile {

class WindowOps;

// Sets ClearFlag to whether cells 0 .. CellCount - 1 all hold state s.
void IsUniform(int16_t s);

// Tests the board for every state 0 .. ColorCount - 1. On a uniform board it
// tells the player, ends the game and moves on to the next stage.
void CheckClear(WindowOps& w);

} // namespace zentile

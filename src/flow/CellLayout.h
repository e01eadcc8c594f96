// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace zentile {

class WindowOps;

// Creates cell buttons 1 .. cellCount - 1 as copies of button 0, places them
// in a square grid, sizes the field to the grid and paints every cell.
void ArrangeCells(WindowOps& w, int16_t cellCount, int16_t boardSize);

} // namespace zentile

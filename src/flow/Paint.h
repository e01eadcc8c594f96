// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

namespace zentile {

class WindowOps;

// Gives cell buttons 0 .. CellCount - 1 the colour of their cell's state.
void PaintCells(WindowOps& w);

} // namespace zentile

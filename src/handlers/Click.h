// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace zentile {

class WindowOps;

// A click on cell button k: counts the turn, steps the cells, repaints and
// runs the clear test. After a clear the board has been torn down (and maybe
// rebuilt), so the caller must not touch button k once this returns.
void cmdButton_Click(WindowOps& w, int16_t k);

} // namespace zentile

// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

namespace zentile {

class WindowOps;

// Tears the board down and returns the window to a still title screen. The
// game's identity (StageId, sizes, TurnCount) is kept for the stage change.
// May run inside the click of a button it destroys.
void GameEnd(WindowOps& w);

// The abort item "中止".
void mnuStop_Click(WindowOps& w);

} // namespace zentile

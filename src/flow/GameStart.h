// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string_view>

namespace zentile {

class WindowOps;

// Set-up procedures of the three board sizes: each fixes BoardSize, CellCount
// and TurnCount = 1 and starts the game of StageId with ColorCount colours.
void Setup3x3(WindowOps& w);
void Setup5x5(WindowOps& w);
void Setup7x7(WindowOps& w);

// Takes the window from the attract loop to play and builds the board of
// StageId. Expects no board to be built. If the stage cannot be read from the
// data file, noticeBeforeError (when given) is shown, then the player is told
// why the stage failed and the window returns to the title screen; the
// result is then false.
[[nodiscard]] bool GameStart(WindowOps& w, std::string_view noticeBeforeError = {});

} // namespace zentile

// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

namespace zentile {

class WindowOps;

// The item "パスワード": asks for a password and runs what it names. A stage
// password opens its mode and starts its stage (ending a running game
// first); ClearBoardCode sets the board to state 0; MasterCode opens every
// mode. Anything else, a cancel included, does nothing.
void mnuPass_Click(WindowOps& w);

} // namespace zentile

// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace zentile {
class frmMain;
}

namespace zentile::test {

// What must hold of the game state and the window at any quiet moment, as
// the first broken rule in words, or an empty text when all hold. Deferred
// deletions are flushed first, so every destroyed button is really gone.

// No game runs: only the hidden template button exists, every entry of the
// cell table is clean, ClearFlag is false, the title screen shows.
QString BetweenGamesProblem(frmMain& window);

// A game runs: sizes agree, one visible button per cell in its grid place
// painted in its state's colour, the border tags right, the entries beyond
// the board untagged (and, when beyondBoardClean, in state 0), ClearFlag
// false, the status bar showing the stage and the turn.
QString PlayingProblem(frmMain& window, bool beyondBoardClean = true);

// Whichever of the two applies, told apart by the abort item.
QString GameStateProblem(frmMain& window);

} // namespace zentile::test

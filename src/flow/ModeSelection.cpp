// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "ModeSelection.h"

#include "GameStart.h"
#include "modPublic.h"
#include "stages/StageRef.h"

namespace zentile {

void ChooseMode(WindowOps& w, const Mode& mode)
{
    // Colour count and stage must be set first, since SetupBoard starts the game at once and loads
    // StageId.
    modPublic::ColorCount = mode.colours;
    modPublic::StageId = StageRef{{mode.boardSize, mode.colours}, 1}.Id();
    SetupBoard(w, mode.boardSize);
}

void SetupBoard(WindowOps& w, int16_t boardSize)
{
    switch (boardSize) {
    case 3:
        Setup3x3(w);
        break;
    case 5:
        Setup5x5(w);
        break;
    case 7:
        Setup7x7(w);
        break;
    // Any other size starts no game and leaves BoardSize, CellCount and TurnCount as they were.
    default:
        break;
    }
}

} // namespace zentile

// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "stages/StageModes.h"

// The shared game state. Every procedure that touches the board reads and
// writes these globals directly; the cell buttons on screen only show them.
namespace zentile::modPublic {

struct CellInfo {
    int16_t State = 0; // 0 .. ColorCount - 1 during play
    std::string Edge;  // edge tag of a border cell, empty for inner cells
};

// One entry more than the cells of the largest board.
using zentile::kCellTableSize;

extern int16_t BoardSize;   // cells per side: 3, 5 or 7
extern int16_t CellCount;   // BoardSize * BoardSize
extern int16_t ColorCount;  // states per cell: 2, 3 or 4
extern std::string StageId; // e.g. "S321"
extern int16_t TurnCount;   // 1 at stage start, one more per click
extern bool ClearFlag;      // answer of the last IsUniform
extern std::array<CellInfo, kCellTableSize> Cells;

// Puts every global back to its program-start value (all zero, empty, false).
// The game never needs this; tests use it to start each case from a fresh run.
void ResetToProgramStart();

} // namespace zentile::modPublic

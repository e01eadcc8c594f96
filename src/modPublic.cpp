// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "modPublic.h"

namespace zentile::modPublic {

// While this is zero, CellBeside returns none before it can divide by it.
int16_t BoardSize = 0;
int16_t CellCount = 0;
int16_t ColorCount = 0;
std::string StageId;
int16_t TurnCount = 0;
bool ClearFlag = false;
std::array<CellInfo, kCellTableSize> Cells{};

void ResetToProgramStart()
{
    BoardSize = 0;
    CellCount = 0;
    ColorCount = 0;
    StageId.clear();
    TurnCount = 0;
    ClearFlag = false;
    // Overwrites the whole table, not just the first CellCount entries, so no edge tag of a larger
    // board remains.
    Cells.fill(CellInfo{});
}

} // namespace zentile::modPublic

// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <vector>

#include "core/EdgeTags.h"
#include "core/Move.h"
#include "modPublic.h"

namespace zentile::test {

// Clicks each cell k presses[k] times on the given board with the game's own
// move rule (edge tags and StepCells on the game globals) and returns the
// board afterwards. Resets the game globals first.
inline std::vector<int16_t> PlayPresses(int boardSize, int colours, const std::vector<int16_t>& board,
                                        const std::vector<int>& presses)
{
    namespace g = zentile::modPublic;
    g::ResetToProgramStart();
    g::BoardSize = static_cast<int16_t>(boardSize);
    g::CellCount = static_cast<int16_t>(boardSize * boardSize);
    g::ColorCount = static_cast<int16_t>(colours);
    zentile::SetEdgeTags();
    for (size_t i = 0; i < board.size(); ++i)
        g::Cells[i].State = board[i];
    for (size_t k = 0; k < presses.size(); ++k) {
        for (int t = 0; t < presses[k]; ++t)
            zentile::StepCells(static_cast<int16_t>(k));
    }
    std::vector<int16_t> after(board.size());
    for (size_t i = 0; i < board.size(); ++i)
        after[i] = g::Cells[i].State;
    return after;
}

inline bool AllCellsHold(const std::vector<int16_t>& board, int state)
{
    for (int16_t v : board) {
        if (v != state)
            return false;
    }
    return true;
}

} // namespace zentile::test

// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "Move.h"

#include <limits>

#include "EdgeTags.h"
#include "modPublic.h"
#include "texts/Texts.h"

namespace zentile {

using namespace modPublic;

// Plays a move on the shared Cells array and keeps the shared TurnCount. StepCells does not count
// the turn, so the caller must also call CountTurn.
void RotateCell(int16_t i)
{
    int16_t& state = Cells[i].State;
    if (state < ColorCount - 1)
        ++state;
    else
        state = 0;
}

void StepCells(int16_t k)
{
    const std::string& edge = Cells[k].Edge;
    RotateCell(k);
    // Cells lie row by row, so k - 1 is not always a neighbour: with BoardSize 5, cell 5 starts
    // row 1 and cell 4 ends row 0.
    if (edge != EdgeTag::BottomLeft && edge != EdgeTag::Left && edge != EdgeTag::TopLeft)
        RotateCell(k - 1);
    if (edge != EdgeTag::TopRight && edge != EdgeTag::Right && edge != EdgeTag::BottomRight)
        RotateCell(k + 1);
    if (edge != EdgeTag::TopLeft && edge != EdgeTag::Top && edge != EdgeTag::TopRight)
        RotateCell(k - BoardSize);
    if (edge != EdgeTag::BottomLeft && edge != EdgeTag::Bottom && edge != EdgeTag::BottomRight)
        RotateCell(k + BoardSize);
}

void CountTurn()
{
    if (TurnCount < std::numeric_limits<int16_t>::max())
        ++TurnCount;
}

std::string TurnText(int16_t turn)
{
    return std::to_string(turn) + std::string(texts::kTurnSuffix);
}

} // namespace zentile

// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "Focus.h"

#include "WindowOps.h"
#include "modPublic.h"

namespace zentile {

void FocusBoard(WindowOps& w)
{
    w.FocusCell(w.FocusedCell().value_or(0));
}

void FocusAfterBox(WindowOps& w)
{
    // The abort item is enabled exactly while a board stands.
    if (w.IsMenuEnabled(Menu::mnuStop))
        FocusBoard(w);
}

std::optional<int16_t> CellBeside(int16_t index, int columns, int rows)
{
    const int size = modPublic::BoardSize;
    if (size <= 0 || index < 0 || index >= modPublic::CellCount)
        return std::nullopt;
    const int row = index / size + rows;
    const int column = index % size + columns;
    if (row < 0 || row >= size || column < 0 || column >= size)
        return std::nullopt;
    return static_cast<int16_t>(row * size + column);
}

} // namespace zentile

// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "Paint.h"

#include "WindowOps.h"
#include "modFunction.h"
#include "modPublic.h"

namespace zentile {

using namespace modPublic;

void PaintCells(WindowOps& w)
{
    for (int16_t i = 0; i <= CellCount - 1; ++i)
        w.SetCellColour(i, modFunction::CellColor(Cells[i].State));
}

} // namespace zentile

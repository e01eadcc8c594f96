// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "Click.h"

#include "Clear.h"
#include "Paint.h"
#include "WindowOps.h"
#include "core/Move.h"
#include "modPublic.h"

namespace zentile {

void cmdButton_Click(WindowOps& w, int16_t k)
{
    CountTurn();
    w.SetStatusText(2, TurnText(modPublic::TurnCount));
    StepCells(k);
    PaintCells(w);
    CheckClear(w);
}

} // namespace zentile

// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "Click.h"

#include "WindowOps.h"
#include "core/Move.h"
#include "flow/Paint.h"
#include "modPublic.h"
#include "progression/Clear.h"

namespace zentile {

void cmdButton_Click(WindowOps& w, int16_t k)
{
    CountTurn();
    w.SetStatusText(2, TurnText(modPublic::TurnCount));
    StepCells(k);
    // Reads the states StepCells has just changed, and must come before the clear test, which may
    // destroy the buttons being painted.
    PaintCells(w);
    CheckClear(w);
}

} // namespace zentile

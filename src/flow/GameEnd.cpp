// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "GameEnd.h"

#include "WindowOps.h"
#include "modPublic.h"

namespace zentile {

using namespace modPublic;

void GameEnd(WindowOps& w)
{
    w.SetVisible(Screen::fraTitle, true);
    w.SetVisible(Screen::picField, false);
    w.FocusWindow();
    w.SetCellButtonVisible(0, false);
    w.SetMenuEnabled(Menu::mnuStart, true);
    w.SetMenuEnabled(Menu::mnuStop, false);
    ClearFlag = false;

    // Destroy the buttons that exist, which is not always CellCount - 1: a
    // stage that failed to load built none, and a password may have replaced
    // CellCount before the running board is torn down.
    const int16_t lastButton = static_cast<int16_t>(w.CellButtonCount() - 1);
    for (int16_t i = 1; i <= lastButton; ++i) {
        w.SetCellButtonVisible(i, false);
        w.DestroyCellButton(i);
    }
    // The whole table, not only the board's cells: a stage with more rows
    // than its board stores values beyond it, which must not leak into a
    // later game whose stage is short or missing.
    for (CellInfo& cell : Cells) {
        cell.State = 0;
        cell.Edge.clear();
    }
    w.SetStatusText(1, "");
    w.SetStatusText(2, "");
}

void mnuStop_Click(WindowOps& w)
{
    GameEnd(w);
}

} // namespace zentile

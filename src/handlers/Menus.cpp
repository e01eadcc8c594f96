// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "Menus.h"

#include "WindowOps.h"
#include "flow/GameEnd.h"
#include "flow/ModeSelection.h"
#include "handlers/MenuTree.h"
#include "progression/PasswordEntry.h"
#include "stages/StageModes.h"

namespace zentile {

namespace {

// Linear search of kModes. The result points into that table, and null means the item is not a
// mode.
const Mode* ModeOf(Menu item)
{
    for (const Mode& mode : kModes) {
        if (mode.item == item)
            return &mode;
    }
    return nullptr;
}

} // namespace

void SetStartMenuStates(WindowOps& w)
{
    w.SetMenuEnabled(Menu::mnuStart, true);
    // Each mode in the table gets a state here, enabled or not, decided by its board size and
    // colour count.
    for (const Mode& mode : kModes)
        w.SetMenuEnabled(mode.item, IsOpenFromStart({mode.boardSize, mode.colours}));
    w.SetMenuEnabled(Menu::mnuStop, false);
    w.SetMenuEnabled(Menu::mnuPass, true);
    w.SetMenuEnabled(Menu::mnuVer, true);
}

void MenuItem_Click(WindowOps& w, Menu item)
{
    // The enabled state doubles as the lock: a mode not yet opened stops here, even if a front end
    // passes its click on.
    if (!w.IsMenuEnabled(item))
        return;
    switch (item) {
    case Menu::mnuStart:
        return;
    case Menu::mnuStop:
        mnuStop_Click(w);
        return;
    case Menu::mnuPass:
        mnuPass_Click(w);
        return;
    case Menu::mnuVer:
        mnuVer_Click(w);
        return;
    // Mode items have no case of their own, so they leave the switch for the table lookup below.
    default:
        break;
    }
    if (const Mode* mode = ModeOf(item))
        ChooseMode(w, *mode);
}

void mnuVer_Click(WindowOps& w)
{
    // An existing dialog is reused, which keeps it to one however often the item is chosen.
    if (!w.VersionDialogExists())
        w.CreateVersionDialog();
    w.ShowVersionDialog();
}

} // namespace zentile

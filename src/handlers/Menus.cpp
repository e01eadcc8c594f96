// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "Menus.h"

#include "WindowOps.h"
#include "flow/GameEnd.h"
#include "flow/ModeSelection.h"
#include "progression/PasswordEntry.h"
#include "stages/StageModes.h"

namespace zentile {

namespace {

const Mode* ModeOf(Menu item)
{
    for (const Mode& mode : kModes) {
        if (mode.item == item)
            return &mode;
    }
    return nullptr;
}

// A digit 0 .. 9 in its full-width form, U+FF10 .. U+FF19.
std::string WideDigit(int digit)
{
    return std::string("\xEF\xBC") + static_cast<char>(0x90 + digit);
}

} // namespace

std::string SizeMenuText(int boardSize)
{
    return WideDigit(boardSize) + "×" + WideDigit(boardSize);
}

std::string MenuText(Menu item)
{
    switch (item) {
    case Menu::mnuStart:
        return "スタート";
    case Menu::mnuStop:
        return "中止";
    case Menu::mnuPass:
        return "パスワード";
    case Menu::mnuVer:
        return "バージョン情報";
    default:
        break;
    }
    const Mode* mode = ModeOf(item);
    return mode ? std::to_string(mode->colours) + "色" : std::string();
}

void SetStartMenuStates(WindowOps& w)
{
    w.SetMenuEnabled(Menu::mnuStart, true);
    for (const Mode& mode : kModes)
        w.SetMenuEnabled(mode.item, IsOpenFromStart({mode.boardSize, mode.colours}));
    w.SetMenuEnabled(Menu::mnuStop, false);
    w.SetMenuEnabled(Menu::mnuPass, true);
    w.SetMenuEnabled(Menu::mnuVer, true);
}

void MenuItem_Click(WindowOps& w, Menu item)
{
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
    default:
        break;
    }
    if (const Mode* mode = ModeOf(item))
        ChooseMode(w, *mode);
}

void mnuVer_Click(WindowOps& w)
{
    if (!w.VersionDialogExists())
        w.CreateVersionDialog();
    w.ShowVersionDialog();
}

} // namespace zentile

// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "PasswordEntry.h"

#include "PassTable.h"
#include "Unlock.h"
#include "WindowOps.h"
#include "flow/GameEnd.h"
#include "flow/ModeSelection.h"
#include "flow/Paint.h"
#include "modPublic.h"
#include "texts/Texts.h"

namespace zentile {

using namespace modPublic;

namespace {

void StartStage(WindowOps& w, const StageRef& stage)
{
    // A board may be standing: end that game first, while CellCount still
    // describes it, so that no second board is built over it.
    if (w.IsMenuEnabled(Menu::mnuStop))
        GameEnd(w);

    UnlockMode(w, stage.mode);
    ColorCount = static_cast<int16_t>(stage.mode.colours);
    StageId = stage.Id();
    SetupBoard(w, static_cast<int16_t>(stage.mode.size));
}

void ClearBoard(WindowOps& w)
{
    for (int i = 0; i <= CellCount - 1; ++i)
        Cells[i].State = 0;
    // Between games only the hidden template button exists: paint nothing then.
    if (w.IsMenuEnabled(Menu::mnuStop))
        PaintCells(w);
}

} // namespace

void mnuPass_Click(WindowOps& w)
{
    const std::string text = w.AskText(std::string(texts::kPasswordPrompt), std::string(texts::kBoxTitle));
    if (text.empty())
        return;

    if (const auto stage = StageOfPassword(text)) {
        StartStage(w, *stage);
        return;
    }
    if (text == ClearBoardCode) {
        ClearBoard(w);
        return;
    }
    if (text == MasterCode) {
        UnlockAll(w);
        w.ShowMessage(std::string(texts::kAllModesOpen));
    }
}

} // namespace zentile

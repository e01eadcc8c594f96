// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "GameStart.h"

#include "CellLayout.h"
#include "GameEnd.h"
#include "WindowOps.h"
#include "core/EdgeTags.h"
#include "core/Move.h"
#include "flow/AttractLoop.h"
#include "flow/DataFile.h"
#include "flow/Focus.h"
#include "modPublic.h"

namespace zentile {

using namespace modPublic;

namespace {

void Setup(WindowOps& w, int16_t boardSize)
{
    BoardSize = boardSize;
    CellCount = static_cast<int16_t>(boardSize * boardSize);
    TurnCount = 1;
    // A failed start has told the player and is back at the title: nothing is left to do.
    static_cast<void>(GameStart(w));
}

} // namespace

void Setup3x3(WindowOps& w)
{
    Setup(w, 3);
}
void Setup5x5(WindowOps& w)
{
    Setup(w, 5);
}
void Setup7x7(WindowOps& w)
{
    Setup(w, 7);
}

bool GameStart(WindowOps& w, std::string_view noticeBeforeError)
{
    w.SetVisible(Screen::fraOpening, false);
    w.SetTimerRunning(Timer::tmrOpening, false);
    w.SetVisible(Screen::fraTitle, false);
    w.SetTimerRunning(Timer::tmrTitle, false);
    ResetAttractCounters();
    w.SetVisible(Screen::picField, true);
    w.SetCellButtonVisible(0, true);
    // A keyboard player starts on the first cell.
    FocusBoard(w);
    w.SetMenuEnabled(Menu::mnuStart, false);
    w.SetMenuEnabled(Menu::mnuStop, true);
    w.SetStatusText(1, StageId);
    w.SetStatusText(2, TurnText(TurnCount));

    const DataFileRead file = w.ReadDataFile();
    if (const auto error = LoadStage(file.content, StageId)) {
        if (!noticeBeforeError.empty())
            w.ShowMessage(std::string(noticeBeforeError));
        w.ShowMessage(DescribeStageError(*error, file.name, StageId));
        GameEnd(w);
        return false;
    }
    SetEdgeTags();
    ArrangeCells(w, CellCount, BoardSize);
    return true;
}

} // namespace zentile

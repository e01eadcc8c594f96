// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "NextStage.h"

#include "PassTable.h"
#include "Unlock.h"
#include "WindowOps.h"
#include "flow/GameStart.h"
#include "modPublic.h"
#include "stages/StageRef.h"
#include "texts/Texts.h"

namespace zentile {

using namespace modPublic;

void NextStage(WindowOps& w)
{
    // StageId names the stage just cleared, e.g. "S538".
    const std::optional<StageRef> cleared = StageRef::Parse(StageId);
    if (!cleared)
        return;
    const StageMode mode = cleared->mode;
    const int next = cleared->stage + 1;
    const StageMode moreColours{mode.size, mode.colours + 1};
    const bool hasMoreColours = ModeIndex(moreColours) >= 0;

    StageId = StageRef{mode, next}.Id();
    w.SetStatusText(1, std::to_string(next));
    TurnCount = 1;

    if (hasMoreColours && next > kStagesPerMode) {
        // A 2- or 3-colour set is finished: hand over the next colour count.
        w.ShowMessage(texts::PasswordMessage(PasswordOf({moreColours, 1})));
        w.ShowMessage(std::string(texts::kGameClear));
        w.SetVisible(Screen::fraTitle, true);
        w.SetTimerRunning(Timer::tmrTitle, true);
        w.SetMenuEnabled(ModeItem(moreColours), true);
    } else if (!hasMoreColours) {
        w.ShowMessage(std::string(texts::kMasterPrefix) + std::string(MasterCode));
        w.ShowMessage(std::string(texts::kMasterNotice));
        UnlockAll(w);
    } else {
        // The password comes over the next stage's board. Should that stage
        // fail to load, it comes first, before the message that says why and
        // the return to the title: the password stays good once the file is
        // mended, and the failure is the last word.
        const std::string password = texts::PasswordMessage(PasswordOf({mode, next}));
        if (GameStart(w, password))
            w.ShowMessage(password);
    }
}

} // namespace zentile

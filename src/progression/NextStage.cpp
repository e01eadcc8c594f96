#include "NextStage.h"

#include "Messages.h"
#include "PassTable.h"
#include "Unlock.h"
#include "WindowOps.h"
#include "flow/GameStart.h"
#include "modPublic.h"

namespace zentile {

using namespace modPublic;

void NextStage(WindowOps& w)
{
    // StageId names the stage just cleared, e.g. "S538".
    const int stage = StageId.back() - '0';
    const std::string head = StageId.substr(0, 3);
    const char sizeDigit = StageId[1];
    const int colours = StageId[2] - '0';

    StageId = head + std::to_string(stage + 1);
    w.SetStatusText(1, std::to_string(stage + 1));
    TurnCount = 1;
    const int sizeIndex = SizeIndexOf(sizeDigit);

    if (colours <= 3 && stage + 1 >= 10) {
        // A 2- or 3-colour set is finished: hand over the next colour count.
        w.ShowMessage(PasswordMessage(PassTable(sizeIndex, colours, 1)));
        w.ShowMessage(std::string(kGameClear));
        w.SetVisible(Screen::fraTitle, true);
        w.SetTimerRunning(Timer::tmrTitle, true);
        if (sizeIndex != 0)
            w.SetMenuEnabled(ModeItem(sizeIndex, colours + 1), true);
    } else if (colours >= 4) {
        w.ShowMessage(std::string(kMasterPrefix) + std::string(MasterCode));
        w.ShowMessage(std::string(kMasterNotice));
        UnlockAll(w);
    } else {
        GameStart(w);
        w.ShowMessage(PasswordMessage(PassTable(sizeIndex, colours - 1, stage + 1)));
    }
}

} // namespace zentile

#include "PasswordEntry.h"

#include "Messages.h"
#include "PassTable.h"
#include "Unlock.h"
#include "WindowOps.h"
#include "flow/Paint.h"
#include "flow/GameEnd.h"
#include "flow/ModeSelection.h"
#include "modPublic.h"
#include "stages/StageRef.h"

namespace zentile {

using namespace modPublic;

namespace {

constexpr int kBoardSizeOfIndex[] = {0, 3, 5, 7};

void StartStage(WindowOps& w, int sizeIndex, int colourIndex, int stage)
{
    // A board may be standing: end that game first, while CellCount still
    // describes it, so that no second board is built over it.
    if (w.IsMenuEnabled(Menu::mnuStop))
        GameEnd(w);

    const int colours = colourIndex + 1;
    UnlockMode(w, sizeIndex, colours);
    ColorCount = static_cast<int16_t>(colours);
    StageId = MakeStageId(kBoardSizeOfIndex[sizeIndex], colours, stage);
    SetupBoard(w, static_cast<int16_t>(kBoardSizeOfIndex[sizeIndex]));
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
    const std::string text = w.AskText("Please Input Password!!", "Zentile");
    if (text.empty())
        return;

    for (int sizeIndex = 1; sizeIndex <= 3; ++sizeIndex) {
        for (int colourIndex = 1; colourIndex <= 3; ++colourIndex) {
            for (int stage = colourIndex == 1 ? 2 : 1; stage <= 9; ++stage) {
                if (text == PassTable(sizeIndex, colourIndex, stage)) {
                    StartStage(w, sizeIndex, colourIndex, stage);
                    return;
                }
            }
        }
    }
    if (text == ClearBoardCode) {
        ClearBoard(w);
        return;
    }
    if (text == MasterCode) {
        UnlockAll(w);
        w.ShowMessage(std::string(kAllModesOpen));
    }
}

} // namespace zentile

// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "Clear.h"

#include "WindowOps.h"
#include "flow/GameEnd.h"
#include "modPublic.h"
#include "progression/NextStage.h"
#include "texts/Texts.h"

namespace zentile {

using namespace modPublic;

void IsUniform(int16_t s)
{
    int i = 0;
    while (i <= CellCount - 1 && Cells[i].State == s)
        ++i;
    // i gets past the last index only if no cell differed: 9 > 8 on a 3x3 board. With CellCount 0
    // the answer is true.
    ClearFlag = i > CellCount - 1;
}

void CheckClear(WindowOps& w)
{
    for (int16_t s = 0; s < ColorCount; ++s) {
        IsUniform(s);
        if (ClearFlag) {
            w.ShowMessage(std::string(texts::kStageClear));
            GameEnd(w);
            NextStage(w);
            // NextStage may already have started another stage, so the remaining states must not
            // be tested against its board.
            return;
        }
    }
}

} // namespace zentile

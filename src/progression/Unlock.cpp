// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "Unlock.h"

#include "WindowOps.h"
#include "flow/ModeSelection.h"

namespace zentile {

Menu ModeItem(const StageMode& mode)
{
    return kModes[ModeIndex(mode)].item;
}

void UnlockMode(WindowOps& w, const StageMode& mode)
{
    // The modes open from the start are never touched.
    for (const StageMode& m : kStageModes) {
        if (m.size == mode.size && m.colours <= mode.colours && !IsOpenFromStart(m))
            w.SetMenuEnabled(ModeItem(m), true);
    }
}

void UnlockAll(WindowOps& w)
{
    for (const StageMode& m : kStageModes) {
        if (!IsOpenFromStart(m))
            w.SetMenuEnabled(ModeItem(m), true);
    }
}

} // namespace zentile

// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "Form.h"

#include "Menus.h"
#include "WindowOps.h"
#include "flow/AttractLoop.h"

namespace zentile {

void Form_Load(WindowOps& w)
{
    ResetAttractCounters();
    w.SetVisible(Screen::fraOpening, false);
    w.SetVisible(Screen::picField, false);
    w.SetVisible(Screen::fraTitle, true);
    SetStartMenuStates(w);
    // Started last, so the first tick finds the counters, screens and menus already set.
    w.SetTimerRunning(Timer::tmrTitle, true);
}

void Form_Unload(WindowOps& w)
{
    // Stops both timers, since the window may close on the title screen or during the slideshow.
    w.SetTimerRunning(Timer::tmrTitle, false);
    w.SetTimerRunning(Timer::tmrOpening, false);
}

} // namespace zentile

// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "AttractLoop.h"

#include "WindowOps.h"

namespace zentile {

namespace attract {
int16_t TitleTick = 0;
int16_t OpeningFrame = 0;
} // namespace attract

using namespace attract;

namespace {

// Back from the slideshow to the title screen, which starts timing anew.
// TitleTick is already 0: it was zeroed as the slideshow began.
void EndSlideshow(WindowOps& w)
{
    w.SetTimerRunning(Timer::tmrOpening, false);
    w.SetVisible(Screen::fraOpening, false);
    w.SetVisible(Screen::fraTitle, true);
    w.SetTimerRunning(Timer::tmrTitle, true);
    OpeningFrame = 0;
}

} // namespace

void ResetAttractCounters()
{
    TitleTick = 0;
    OpeningFrame = 0;
}

void tmrTitle_Timer(WindowOps& w)
{
    if (TitleTick < kTitleCountedTicks) {
        ++TitleTick;
        return;
    }
    w.SetVisible(Screen::fraOpening, true);
    w.SetTimerRunning(Timer::tmrOpening, true);
    w.SetVisible(Screen::fraTitle, false);
    w.SetTimerRunning(Timer::tmrTitle, false);
    TitleTick = 0;
    // The opening screen keeps its last picture until the first tick: time
    // enough to load the first one.
    w.PrepareOpeningPicture(OpeningFrame);
}

void tmrOpening_Timer(WindowOps& w)
{
    if (OpeningFrame < kOpeningFrames) {
        w.ShowOpeningPicture(OpeningFrame);
        ++OpeningFrame;
        if (OpeningFrame < kOpeningFrames)
            w.PrepareOpeningPicture(OpeningFrame);
        return;
    }
    EndSlideshow(w);
}

void imgOpening_Click(WindowOps& w)
{
    EndSlideshow(w);
}

} // namespace zentile

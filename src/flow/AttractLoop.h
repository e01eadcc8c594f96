// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>
#include <cstdint>

#include "AppInfo.h" // kOpeningPictureCount: imgImage(0) and on, the tutorial pictures

namespace zentile {

class WindowOps;

// The attract loop: the title screen ticks every kTitleTickInterval and
// counts kTitleCountedTicks ticks; the tick after them starts the opening
// slideshow (so the title stands for seven seconds). The slideshow shows one
// picture every kOpeningInterval, then returns to the title on the tick after
// the last picture.
inline constexpr std::chrono::milliseconds kTitleTickInterval{1000};
inline constexpr int kTitleCountedTicks = 6;
inline constexpr std::chrono::milliseconds kOpeningInterval{5000};
inline constexpr int kOpeningFrames = kOpeningPictureCount;

// The loop's two counters, fields of the main window in the design.
namespace attract {
extern int16_t TitleTick;    // title ticks counted so far, 0 .. kTitleCountedTicks
extern int16_t OpeningFrame; // the next picture to show, 0 .. kOpeningFrames
} // namespace attract

// Zeroes TitleTick and OpeningFrame: at start-up and when a game starts.
void ResetAttractCounters();

// The tick of tmrTitle: counts, or moves on to the opening screen.
void tmrTitle_Timer(WindowOps& w);
// The tick of tmrOpening: shows the next picture, or ends the slideshow.
void tmrOpening_Timer(WindowOps& w);
// A click on the slideshow's picture ends the slideshow at once. Clicks
// anywhere else on either screen do nothing.
void imgOpening_Click(WindowOps& w);

} // namespace zentile

#pragma once

#include <chrono>

#include "Art.h"

namespace zentile {

// The attract loop: the title screen ticks every kTitleTickInterval and
// counts kTitleCountedTicks ticks; the tick after them starts the opening
// slideshow (so the title stands for seven seconds). The slideshow shows one
// picture every kOpeningInterval, then returns to the title on the tick after
// the last picture.
inline constexpr std::chrono::milliseconds kTitleTickInterval{1000};
inline constexpr int kTitleCountedTicks = 6;
inline constexpr std::chrono::milliseconds kOpeningInterval{5000};
inline constexpr int kOpeningFrames = kOpeningPictureCount;

} // namespace zentile

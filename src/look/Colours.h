// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

#include "modFunction.h"

// The colours of the game's windows, for every front end and for the art.
namespace zentile::look {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;

    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

// A colour value of the game state that is not a system colour.
constexpr Rgb RgbOf(uint32_t value)
{
    return {modFunction::RedOf(value), modFunction::GreenOf(value), modFunction::BlueOf(value)};
}

// The client area behind the title screen, the slideshow and the board.
inline constexpr Rgb kLavender{192, 192, 255};
// The two title words.
inline constexpr Rgb kTitleRed{255, 0, 0};
// The version dialog's home page and e-mail address.
inline constexpr Rgb kContactBlue{0, 0, 255};
// The system's button face (state 0) where no system palette exists: the
// web page uses the face of the desktop's default style.
inline constexpr Rgb kDefaultButtonFace{239, 239, 239};
// The rest of that style's palette that the windows are drawn with: a
// button's bevel (light outer top-left edge, shadow outer and dark inner
// bottom-right edge; the other way round while pressed), the etched edges of
// the status panels and of the version dialog's rule (dark, then light), the
// chosen menu item and the line under the menu bar.
inline constexpr Rgb kDefaultLight{255, 255, 255};
inline constexpr Rgb kDefaultDark{159, 159, 159};
inline constexpr Rgb kDefaultShadow{118, 118, 118};
inline constexpr Rgb kDefaultHighlight{48, 140, 198};
inline constexpr Rgb kDefaultMenuBarLine{214, 214, 214};

// A colour made darker: each channel at percent of its own, rounded.
constexpr Rgb Darker(const Rgb& colour, int percent)
{
    const auto channel = [percent](int value) { return (value * percent + 50) / 100; };
    return {channel(colour.red), channel(colour.green), channel(colour.blue)};
}
// The web page's own captions (its frame and its boxes), which the desktop
// leaves to its window manager: the highlight made darker, so that their
// white text reads at 4.8:1. The menus keep the highlight itself.
inline constexpr Rgb kPageCaption = Darker(kDefaultHighlight, 86);

// The focus mark on a cell (kFocusMarkInset): a ring in the first colour
// with a ring in the second inside, each one pixel wide.
inline constexpr Rgb kFocusMarkOuter{0, 0, 0};
inline constexpr Rgb kFocusMarkInner{255, 255, 255};

// What a cell shows for each colour key (modFunction::ColourKey); the face
// is the system's, so a front end with a palette takes that instead.
constexpr Rgb CellRgb(modFunction::ColourKey key)
{
    switch (key) {
    case modFunction::ColourKey::Face:
        return kDefaultButtonFace;
    case modFunction::ColourKey::Red:
        return RgbOf(modFunction::kRed);
    case modFunction::ColourKey::Green:
        return RgbOf(modFunction::kGreen);
    case modFunction::ColourKey::Blue:
        return RgbOf(modFunction::kBlue);
    case modFunction::ColourKey::NoColour:
        break;
    }
    return RgbOf(modFunction::kStrayStateGrey);
}

} // namespace zentile::look

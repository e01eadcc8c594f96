// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <string_view>

#include "look/Place.h"
#include "texts/Texts.h"

// The main window's places and sizes in device-independent pixels, as every
// front end lays them out.
namespace zentile::look {

// The client area below the menu bar, the status bar included.
inline constexpr int kClientWidth = 231;
inline constexpr int kClientHeight = 249;
inline constexpr int kStatusBarHeight = 17;
// Each status panel is at least this wide, its sunken frame included.
inline constexpr int kStatusPanelMinWidth = 96;
// The menu bar above its bottom line, and each item of its menus.
inline constexpr int kMenuItemHeight = 17;

// The elements of the three screens (WindowOps' Screen, in its order): the
// title screen, the slideshow and the board.
inline constexpr std::array<std::string_view, 3> kScreenNames = {"fraTitle", "fraOpening", "picField"};

// The title screen and the slideshow share the client area's top-left corner.
inline constexpr Place kScreen{0, 0, 233, 233};
// The opening picture, at its own size from its top-left corner.
inline constexpr Place kOpeningPicture{0, 0, 225, 225};
// The program icon on the title screen (Image1).
inline constexpr Place kTitleIcon{91, 136, 48, 48};

// A text of the title screen: its widget's name, text, place and point size
// (0: the window's UI font).
struct TitleText {
    std::string_view name;
    std::string_view text;
    Place place;
    int pointSize;
};
// The two title words in the title font and colour, and the credit line.
inline constexpr std::array<TitleText, 2> kTitleWords{{
    {"lblTitle0", texts::kTitleZen, {8, 8, 217, 65}, 36},
    {"lblTitle1", texts::kTitleTile, {15, 72, 193, 33}, 24},
}};
inline constexpr TitleText kCredit{"lblTitle2", texts::kCredit, {11, 208, 209, 17}, 0};

// Pixels per side of a cell button.
inline constexpr int kCellSize = 33;
// Pixels between a cell's edge and the outside of its focus mark, a black
// ring with a white ring inside, each one pixel wide.
inline constexpr int kFocusMarkInset = 4;

} // namespace zentile::look

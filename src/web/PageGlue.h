// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <string_view>

#include "WindowOps.h"

// What the module and the page's script (page/zentile-page.js) say to each
// other, named once. The page's build writes these into the script's facts
// (facts/), and links the module with exactly the entry points named here, so
// a name on one side that the other lacks fails the build.
namespace zentile::glue {

// The module's entry points, which the page calls with Module._<name>.
inline constexpr std::array<std::string_view, 6> kEntryPoints = {
    "web_start", "web_menu", "web_cell", "web_cell_beside", "web_timer", "web_opening_click",
};

// The element of each Screen, in the enum's order.
inline constexpr std::array<std::string_view, 3> kScreenElements = {"fraTitle", "fraOpening", "picField"};
static_assert(static_cast<int>(Screen::picField) + 1 == kScreenElements.size(), "an element for every screen");

// The page's answer to a read of the stage file.
enum class FetchResult : int {
    Fetched = 0,
    NotFound = 1,   // 404 or 410
    Unreadable = 2, // a server error, an HTML page, too long, cut short, or no memory for it
};

// The largest stage file the page and its service worker take; the shipped one has a few KB.
inline constexpr int kDataFileLimit = 1 << 20;

} // namespace zentile::glue

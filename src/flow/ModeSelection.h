// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstdint>

#include "WindowOps.h"
#include "stages/StageModes.h"

namespace zentile {

// One item of the "スタート" menu: a board size with a colour count.
struct Mode {
    Menu item;
    int16_t boardSize;
    int16_t colours;
};

// The menu items of kStageModes, one each and in the same order.
inline constexpr std::array<Mode, kStageModes.size()> kModes = [] {
    std::array<Mode, kStageModes.size()> modes{};
    for (std::size_t i = 0; i < modes.size(); ++i) {
        modes[i] = Mode{static_cast<Menu>(static_cast<int>(Menu::mnu3_3_2c) + static_cast<int>(i)),
                        static_cast<int16_t>(kStageModes[i].size), static_cast<int16_t>(kStageModes[i].colours)};
    }
    return modes;
}();
static_assert(kModes.back().item == Menu::mnu7_7_4c, "a menu item for every mode and no more");

// The mode item handler: sets ColorCount and StageId to the mode's first
// stage and starts it through the set-up procedure of its size.
void ChooseMode(WindowOps& w, const Mode& mode);

// Runs the set-up procedure of a board size (3, 5 or 7).
void SetupBoard(WindowOps& w, int16_t boardSize);

} // namespace zentile

#pragma once

#include <array>
#include <cstdint>

#include "WindowOps.h"

namespace zentile {

// One item of the "スタート" menu: a board size with a colour count.
struct Mode {
    Menu item;
    int16_t boardSize;
    int16_t colours;
};

inline constexpr std::array<Mode, 9> kModes{{
    {Menu::mnu3_3_2c, 3, 2}, {Menu::mnu3_3_3c, 3, 3}, {Menu::mnu3_3_4c, 3, 4},
    {Menu::mnu5_5_2c, 5, 2}, {Menu::mnu5_5_3c, 5, 3}, {Menu::mnu5_5_4c, 5, 4},
    {Menu::mnu7_7_2c, 7, 2}, {Menu::mnu7_7_3c, 7, 3}, {Menu::mnu7_7_4c, 7, 4},
}};

// The mode item handler: sets ColorCount and StageId to the mode's first
// stage and starts it through the set-up procedure of its size.
void ChooseMode(WindowOps& w, const Mode& mode);

// Runs the set-up procedure of a board size (3, 5 or 7).
void SetupBoard(WindowOps& w, int16_t boardSize);

} // namespace zentile

#include "Unlock.h"

#include <array>

#include "WindowOps.h"

namespace zentile {

Menu ModeItem(int sizeIndex, int colours)
{
    static constexpr std::array<std::array<Menu, 3>, 3> items{{
        {Menu::mnu3_3_2c, Menu::mnu3_3_3c, Menu::mnu3_3_4c},
        {Menu::mnu5_5_2c, Menu::mnu5_5_3c, Menu::mnu5_5_4c},
        {Menu::mnu7_7_2c, Menu::mnu7_7_3c, Menu::mnu7_7_4c},
    }};
    return items[sizeIndex - 1][colours - 2];
}

namespace {

void UnlockColours(WindowOps& w, int sizeIndex, int colours)
{
    for (int c = 3; c <= colours; ++c)
        w.SetMenuEnabled(ModeItem(sizeIndex, c), true);
}

} // namespace

void Unlock3x3C3(WindowOps& w) { UnlockColours(w, 1, 3); }
void Unlock3x3C4(WindowOps& w) { UnlockColours(w, 1, 4); }
void Unlock5x5C3(WindowOps& w) { UnlockColours(w, 2, 3); }
void Unlock5x5C4(WindowOps& w) { UnlockColours(w, 2, 4); }
void Unlock7x7C3(WindowOps& w) { UnlockColours(w, 3, 3); }
void Unlock7x7C4(WindowOps& w) { UnlockColours(w, 3, 4); }

void UnlockAll(WindowOps& w)
{
    for (int sizeIndex = 1; sizeIndex <= 3; ++sizeIndex)
        UnlockColours(w, sizeIndex, 4);
}

void UnlockMode(WindowOps& w, int sizeIndex, int colours)
{
    if (colours >= 3)
        UnlockColours(w, sizeIndex, colours);
}

} // namespace zentile

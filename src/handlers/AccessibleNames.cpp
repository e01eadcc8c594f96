// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "AccessibleNames.h"

#include <algorithm>

#include "modPublic.h"

namespace zentile {

std::string_view ColourName(modFunction::ColourKey key)
{
    switch (key) {
    case modFunction::ColourKey::Face:
        return "灰色";
    case modFunction::ColourKey::Red:
        return "赤";
    case modFunction::ColourKey::Green:
        return "緑";
    case modFunction::ColourKey::Blue:
        return "青";
    case modFunction::ColourKey::NoColour:
        break;
    }
    return "範囲外";
}

std::string CellName(int16_t index, modFunction::ColourKey key)
{
    // The cells are laid out row by row, BoardSize to a row.
    const int size = std::max<int>(1, modPublic::BoardSize);
    return std::to_string(index / size + 1) + "行" + std::to_string(index % size + 1) + "列 "
           + std::string(ColourName(key));
}

} // namespace zentile

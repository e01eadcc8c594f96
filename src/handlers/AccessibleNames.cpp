// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "AccessibleNames.h"

#include <algorithm>

#include "modPublic.h"
#include "texts/Texts.h"

namespace zentile {

std::string_view ColourName(modFunction::ColourKey key)
{
    switch (key) {
    case modFunction::ColourKey::Face:
        return texts::kFaceColour;
    case modFunction::ColourKey::Red:
        return texts::kRed;
    case modFunction::ColourKey::Green:
        return texts::kGreen;
    case modFunction::ColourKey::Blue:
        return texts::kBlue;
    case modFunction::ColourKey::NoColour:
        break;
    }
    return texts::kNoColour;
}

std::string CellName(int16_t index, modFunction::ColourKey key)
{
    // The cells are laid out row by row, BoardSize to a row.
    const int size = std::max<int>(1, modPublic::BoardSize);
    return std::to_string(index / size + 1) + std::string(texts::kRowSuffix) + std::to_string(index % size + 1)
           + std::string(texts::kColumnSuffix) + std::string(ColourName(key));
}

} // namespace zentile

// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "AccessibleNames.h"

#include "modFunction.h"

namespace zentile {

std::string_view ColourName(std::optional<uint32_t> colour)
{
    if (colour == modFunction::kButtonFace)
        return "灰色";
    if (colour == modFunction::kRed)
        return "赤";
    if (colour == modFunction::kGreen)
        return "緑";
    if (colour == modFunction::kBlue)
        return "青";
    return "範囲外";
}

std::string CellName(int row, int column, std::optional<uint32_t> colour)
{
    return std::to_string(row) + "行" + std::to_string(column) + "列 " + std::string(ColourName(colour));
}

} // namespace zentile

// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "modFunction.h"

namespace zentile::modFunction {

std::optional<uint32_t> CellColor(int16_t state)
{
    switch (state) {
    case 0:
        return kButtonFace;
    case 1:
        return kRed;
    case 2:
        return kGreen;
    case 3:
        return kBlue;
    // Negative states end here as well as 4 and above. ColourKeyOf turns the empty result into
    // NoColour.
    default:
        return std::nullopt;
    }
}

ColourKey ColourKeyOf(std::optional<uint32_t> colour)
{
    // An empty optional equals none of these values, so it falls through to NoColour, as does any
    // colour that is not an exact match.
    if (colour == kButtonFace)
        return ColourKey::Face;
    if (colour == kRed)
        return ColourKey::Red;
    if (colour == kGreen)
        return ColourKey::Green;
    if (colour == kBlue)
        return ColourKey::Blue;
    return ColourKey::NoColour;
}

} // namespace zentile::modFunction

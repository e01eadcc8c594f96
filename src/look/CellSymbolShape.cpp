// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "CellSymbolShape.h"

#include <algorithm>
#include <cmath>

namespace zentile::look {

namespace {

// Relative luminance of an sRGB colour (WCAG 2).
double Luminance(const Rgb& c)
{
    // Undoes the sRGB curve for one channel, so 0 gives 0 and 255 gives 1.
    auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.red) + 0.7152 * linear(c.green) + 0.0722 * linear(c.blue);
}

} // namespace

// The shorter side sets the size, so the symbol also fits a cell that is not square: 40 by 20
// gives side 10.
SymbolShape::SymbolShape(double cellWidth, double cellHeight)
    : centre{cellWidth / 2, cellHeight / 2}
    , side(std::min(cellWidth, cellHeight) * 0.5)
{}

std::array<Point, 3> SymbolShape::Triangle() const
{
    // y grows downwards, so subtracting half puts the point on top. Side 16.5 gives half 8.25 and
    // base corners about 9.49 from the centre.
    const double half = Half();
    return {{{centre.x, centre.y - half},
             {centre.x + half * 1.15, centre.y + half},
             {centre.x - half * 1.15, centre.y + half}}};
}

bool SymbolFillIsBlack(const Rgb& cellColour)
{
    const double l = Luminance(cellColour);
    const double againstBlack = (l + 0.05) / 0.05;
    const double againstWhite = 1.05 / (l + 0.05);
    // Pure red has luminance 0.2126, giving about 5.25 against black and 4.0 against white, so
    // black. A tie also goes to black.
    return againstBlack >= againstWhite;
}

} // namespace zentile::look

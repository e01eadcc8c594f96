// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <optional>

// The colour of a cell state. Colour values carry red in the lowest byte,
// green in the next and blue in the third; a value with the top bit set names
// a system colour whose number is in the lowest byte.
namespace zentile::modFunction {

inline constexpr uint32_t kSystemColourFlag = 0x80000000u;
inline constexpr uint32_t kButtonFace = 0x8000000Fu; // system colour 15
inline constexpr uint32_t kRed = 0x000000FFu;
inline constexpr uint32_t kGreen = 0x0000FF00u;
inline constexpr uint32_t kBlue = 0x00FF0000u;
// Not a state's colour: the dark grey the windows show for a state without one.
inline constexpr uint32_t kStrayStateGrey = 0x00404040u;

// The parts of a colour value that is not a system colour, each 0 to 255.
constexpr int RedOf(uint32_t colour)
{
    return static_cast<int>(colour & 0xFFu);
}
constexpr int GreenOf(uint32_t colour)
{
    return static_cast<int>((colour >> 8) & 0xFFu);
}
constexpr int BlueOf(uint32_t colour)
{
    return static_cast<int>((colour >> 16) & 0xFFu);
}

// State 0 is the button face, 1 red, 2 green, 3 blue; any other state has no colour.
std::optional<uint32_t> CellColor(int16_t state);

// What a cell shows for a colour value: the button face, red, green, blue,
// or, for anything else (a state without a colour, which only a hand-edited
// data file makes), the dark grey kStrayStateGrey. Every front end and the
// screen-reader names tell the colours apart by this key alone.
enum class ColourKey : int { Face, Red, Green, Blue, NoColour };
inline constexpr int kColourKeyCount = 5;
ColourKey ColourKeyOf(std::optional<uint32_t> colour);

} // namespace zentile::modFunction

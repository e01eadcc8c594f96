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

// State 0 is the button face, 1 red, 2 green, 3 blue; any other state has no colour.
std::optional<uint32_t> CellColor(int16_t state);

} // namespace zentile::modFunction

#pragma once

#include <string_view>

namespace zentile {

// SizeIndex: 1 for 3x3, 2 for 5x5, 3 for 7x7; 0 for any other size digit.
int SizeIndexOf(char sizeDigit);

// The password of a stage, by (size index 1..3, colour count - 1 = 1..3,
// stage 1..9). Stage 1 of every 2-colour mode has none (it is open from the
// menu), and any index outside those ranges yields the empty string.
std::string_view PassTable(int sizeIndex, int colourIndex, int stage);

// Shown after a 4-colour clear; typed in, it opens every mode.
inline constexpr std::string_view MasterCode = "zent";
// Typed in during a game, it sets every cell of the board to state 0.
inline constexpr std::string_view ClearBoardCode = "wipe";

} // namespace zentile

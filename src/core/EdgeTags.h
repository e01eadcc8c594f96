// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string_view>

namespace zentile {

// The tags that name the side or corner of a border cell. The move rule
// compares them as exact, case-sensitive texts.
namespace EdgeTag {
inline constexpr std::string_view Left = "Left";
inline constexpr std::string_view Right = "Right";
inline constexpr std::string_view Top = "Top";
inline constexpr std::string_view Bottom = "Bottom";
inline constexpr std::string_view TopLeft = "T&L";
inline constexpr std::string_view BottomLeft = "B&L";
inline constexpr std::string_view TopRight = "T&R";
inline constexpr std::string_view BottomRight = "B&R";
} // namespace EdgeTag

// Tags the border cells of the board of BoardSize / CellCount. Inner cells are
// not written: they rely on the previous game's teardown having emptied them.
void SetEdgeTags();

} // namespace zentile

// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <algorithm>
#include <array>

namespace zentile {

// A board size with a colour count. Each mode has nine stages, S<size><colours>1
// to S<size><colours>9.
struct StageMode {
    int size;    // cells per side
    int colours; // states per cell

    friend constexpr bool operator==(const StageMode&, const StageMode&) = default;
};

inline constexpr int kStagesPerMode = 9;

// The nine modes, in the order of the data file and of the "スタート" menu.
inline constexpr std::array<StageMode, 9> kStageModes{{
    {3, 2},
    {3, 3},
    {3, 4},
    {5, 2},
    {5, 3},
    {5, 4},
    {7, 2},
    {7, 3},
    {7, 4},
}};

// The position of a mode in kStageModes, or -1 for a pair that is no mode.
constexpr int ModeIndex(const StageMode& mode)
{
    const auto* it = std::find(kStageModes.begin(), kStageModes.end(), mode);
    return it == kStageModes.end() ? -1 : static_cast<int>(it - kStageModes.begin());
}

// The first mode of each size, with its fewest colours, is open from the
// start; the others are unlocked by play or by password.
constexpr bool IsOpenFromStart(const StageMode& mode)
{
    const auto* first = std::find_if(kStageModes.begin(), kStageModes.end(),
                                     [&](const StageMode& m) { return m.size == mode.size; });
    return first != kStageModes.end() && *first == mode;
}

// The board limits follow from the table.
inline constexpr int kLargestBoardSize =
    std::max_element(kStageModes.begin(), kStageModes.end(), [](const StageMode& a, const StageMode& b) {
        return a.size < b.size;
    })->size;
inline constexpr int kMaxBoardCells = kLargestBoardSize * kLargestBoardSize; // 49
// The cell table keeps one entry more than the largest board; a stage may
// hold that many values before the reader calls it too long.
inline constexpr int kCellTableSize = kMaxBoardCells + 1; // 50

} // namespace zentile

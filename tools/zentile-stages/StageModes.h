#pragma once

#include <array>
#include <string>

namespace zentile::stagetool {

// A board size with a colour count; each has nine stages, S<size><colours>1 to 9.
struct StageMode {
    int size;
    int colours;
};

// The nine modes in the order the data file lists them.
inline constexpr std::array<StageMode, 9> kStageModes{{
    {3, 2}, {3, 3}, {3, 4}, {5, 2}, {5, 3}, {5, 4}, {7, 2}, {7, 3}, {7, 4},
}};

inline constexpr int kStagesPerMode = 9;

// "3x3, 2 colours".
inline std::string ModeName(const StageMode& mode)
{
    return std::to_string(mode.size) + "x" + std::to_string(mode.size) + ", " + std::to_string(mode.colours)
        + " colours";
}

} // namespace zentile::stagetool

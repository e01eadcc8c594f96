// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "StageModes.h"

namespace zentile {

// One stage of one mode. Its identifier, as the data file and the status bar
// show it, is "S", the size digit, the colour digit and the stage digit:
// "S532" is stage 2 of 5x5 with 3 colours. The first three characters name
// the mode.
struct StageRef {
    StageMode mode{};
    int stage = 0; // 1 .. kStagesPerMode

    friend bool operator==(const StageRef&, const StageRef&) = default;

    // The reference an identifier names, or nothing for any text that names
    // no stage of the nine modes (lower case, extra characters and stage 0 included).
    static std::optional<StageRef> Parse(std::string_view id);

    // "S532".
    std::string Id() const;
};

// A mode's identifier is the first three characters of its stages' ones:
// "S53" is 5x5 with 3 colours.
std::string ModeId(const StageMode& mode);

// The mode an identifier names, or nothing for any text that names none of
// the nine modes.
std::optional<StageMode> ParseModeId(std::string_view id);

} // namespace zentile

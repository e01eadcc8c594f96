// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ModeNames.h"

namespace zentile::stagetool {

struct GeneratedStage {
    std::string id;             // e.g. "S321"
    std::vector<int16_t> board; // start states, row by row
    int clicks = 0;             // the fewest clicks that clear it
};

struct GeneratedMode {
    StageMode mode{};
    // Minimum clicks of random solvable boards of this mode at the 90th
    // percentile, estimated from a fixed-seed sample.
    int percentile90 = 0;
    std::vector<GeneratedStage> stages; // stages 1 to 9
};

struct GeneratedStageSet {
    uint64_t seed = 0;
    std::vector<GeneratedMode> modes; // in file order
};

// Makes all 81 stages from seed: the same seed gives the same stages on every
// platform. Every stage is a uniform board with clicks applied; within a mode
// the fewest clicks rise from stage 1 to a stage 9 at or above the 90th percentile
// of random solvable boards, and no two stages are alike.
GeneratedStageSet GenerateStages(uint64_t seed);

// The stage set as the text of a data file: CR LF line ends, a comment line
// heading each mode, one header and size rows per stage, no blank lines.
std::string StageFileText(const GeneratedStageSet& set);

// Two boards of one size are alike when a rotation or reflection, followed by
// adding the same number to every cell (modulo colours), turns one into the
// other: they are the same puzzle.
bool BoardsAlike(const std::vector<int16_t>& a, const std::vector<int16_t>& b, int size, int colours);

} // namespace zentile::stagetool

// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ModeNames.h"
#include "solver/BoardSolver.h"

namespace zentile::stagetool {

// What kind of fault keeps a stage from being played.
enum class StageProblem { None, Missing, Malformed, Uniform, Unsolvable };

// What the check found for one stage of a data file.
struct StageCheck {
    std::string id; // e.g. "S321"
    StageMode mode{};
    std::vector<int16_t> board;               // the start states, when well-formed
    std::optional<solver::Solution> solution; // the fewest clicks, when playable
    std::string problem;                      // empty when the stage is playable
    StageProblem kind = StageProblem::None;   // the problem's kind
    int line = 0;                             // file line of the problem, 0 if none applies

    bool Playable() const { return problem.empty(); }
};

// Reads one stage from the text of a data file with the game's stage reader
// and checks it: present, exactly size × size values each in 0 .. colours − 1,
// not uniform at the start, and solvable; a playable stage gets its solution.
StageCheck CheckStage(std::string_view fileText, const StageMode& mode, int stage);

// All 81 stages, mode by mode in file order.
std::vector<StageCheck> CheckAllStages(std::string_view fileText);

} // namespace zentile::stagetool

// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "ModeNames.h"

namespace zentile::stagetool {

// Exit statuses, in the usual meaning for command-line tools.
inline constexpr int kExitOk = 0;
// A stage failed its check, a file could not be read or written, or render's
// drawing program could not be started.
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2; // the command line itself is wrong

// The name in the tool's messages, whichever of its two programs writes them.
inline constexpr const char* kToolName = "zentile-stages";

// The commands write their report to out and one line per problem to err,
// each starting with the tool's name, and return the exit status.

// Reads the whole data file at path, or reports on err in one line why not.
std::optional<std::string> ReadDataFile(const std::string& path, std::ostream& err);

// Flushes out and returns code, or reports on err in one line that out
// could not be written and returns kExitFailed.
int FinishOutput(int code, std::ostream& out, std::ostream& err);

// Checks all 81 stages of the data file at path and prints a table per mode.
int RunCheck(const std::string& path, std::ostream& out, std::ostream& err);

// Prints the fewest clicks that clear one stage of the data file at path.
int RunSolve(const StageRef& stage, const std::string& path, std::ostream& out, std::ostream& err);

// Writes the stage file made from seed to outPath, or to out when there is none.
int RunGenerate(uint64_t seed, const std::optional<std::string>& outPath, std::ostream& out, std::ostream& err);

// What render draws: the rows of some modes, or one stage large. The command
// itself is the drawing program's (sheet/RenderCommand.h).
struct RenderRequest {
    std::vector<StageMode> modes;  // the rows, in file order; every mode when empty
    std::optional<StageRef> stage; // one stage large instead of rows
    bool solutions = false;        // mark the cells to click
    std::string outPath;           // a .png or .svg file
};

} // namespace zentile::stagetool

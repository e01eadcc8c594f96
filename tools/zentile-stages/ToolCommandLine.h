// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <variant>

#include "ToolCommands.h"

namespace zentile::stagetool {

enum class ToolCommand { Help, Check, Solve, Generate, Render };

// A command line that makes sense, read by both of the tool's programs: the
// one that draws gets the arguments zentile-stages was given.
struct ToolCommandLine {
    ToolCommand command = ToolCommand::Help;
    std::optional<std::string> file;    // FILE of check, solve and render, when given
    std::optional<StageRef> solveStage; // STAGE of solve
    uint64_t seed = 0;                  // --seed of generate
    std::optional<std::string> outPath; // --out of generate
    RenderRequest render;               // render's options, its --out included
};

// Reads the program's arguments (its name first). A wrong command line is
// answered on err with one line and the usage, and gives its exit status
// (kExitUsage). Needs no QCoreApplication: which application the command
// needs depends on it.
std::variant<ToolCommandLine, int> ReadToolCommandLine(int argc, char* argv[], std::ostream& err);

// The text of --help.
extern const char* const kToolHelp;

// The file a command works on: FILE when given, otherwise the file the game
// reads, found from the folder of the running program. Both programs of the
// tool live in one folder, so both give the same answer. Needs a
// QCoreApplication.
std::string DataFileOf(const ToolCommandLine& commandLine);

} // namespace zentile::stagetool

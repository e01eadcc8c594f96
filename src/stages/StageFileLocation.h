// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <filesystem>
#include <optional>

namespace zentile {

// What the choice of the stage file depends on besides the program's folder.
struct StageFileEnvironment {
    const char* xdgDataHome = nullptr; // $XDG_DATA_HOME, nullptr when unset
    const char* home = nullptr;        // $HOME, nullptr when unset
    // The program folder of an install, relative to its prefix (lib/zentile).
    std::filesystem::path installedProgramDir;
};

// The stage file that the game and zentile-stages read by default.
//
// An installed program, one whose folder ends in the install's program folder
// (PREFIX/lib/zentile under any prefix), reads the player's own file
// (PlayerStageFile) when anything at all is at that path: a dangling link or a
// folder that cannot be searched counts too, so that a broken file of the
// player's is reported under its own name instead of being passed over for
// the packaged one. Otherwise it reads the packaged Zentile.dat beside it.
// A program run from its build folder, or from a folder copied elsewhere,
// always reads the Zentile.dat beside it: that is the file its user edits.
std::filesystem::path StageFileLocation(const std::filesystem::path& programDir,
                                        const StageFileEnvironment& environment);

// The same with this process's environment and this build's install folder.
std::filesystem::path StageFileLocation(const std::filesystem::path& programDir);

// $XDG_DATA_HOME/zentile/Zentile.dat, or ~/.local/share/zentile/Zentile.dat
// when XDG_DATA_HOME is unset, empty or not absolute (the XDG base directory
// rules); nothing when neither gives an absolute folder.
std::optional<std::filesystem::path> PlayerStageFile(const StageFileEnvironment& environment);

} // namespace zentile

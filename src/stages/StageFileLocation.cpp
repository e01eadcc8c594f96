// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "StageFileLocation.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "stages/StageFile.h"

namespace zentile {

namespace {

// Whether the last components of folder are those of tail.
bool EndsWith(const std::filesystem::path& folder, const std::filesystem::path& tail)
{
    const std::filesystem::path a = folder.lexically_normal();
    const std::filesystem::path b = tail.lexically_normal();
    // Splitting into components makes the match whole-name only: a tail of "lib/zentile" matches
    // "/usr/lib/zentile" but not "/usr/mylib/zentile". Empty parts are dropped because a trailing
    // slash yields one, which would otherwise sit last and spoil the match.
    std::vector<std::filesystem::path> left, right;
    for (const auto& part : a)
        if (!part.empty())
            left.push_back(part);
    for (const auto& part : b)
        if (!part.empty())
            right.push_back(part);
    // An empty tail matches nothing. The size test also keeps std::equal, which is given no end
    // for left, from running past it.
    if (right.empty() || right.size() > left.size())
        return false;
    return std::equal(right.rbegin(), right.rend(), left.rbegin());
}

// Anything at path, a dangling link included; an error other than "no such
// file" (a folder on the way that cannot be searched) counts as something.
bool SomethingAt(const std::filesystem::path& path)
{
    std::error_code error;
    // symlink_status looks at the link itself, which is why a dangling link is found.
    const auto status = std::filesystem::symlink_status(path, error);
    if (error)
        return error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory;
    return status.type() != std::filesystem::file_type::not_found;
}

bool IsAbsoluteFolder(const char* value)
{
    // The null test must come first, since a path cannot be built from a null pointer.
    return value != nullptr && value[0] != '\0' && std::filesystem::path(value).is_absolute();
}

} // namespace

std::optional<std::filesystem::path> PlayerStageFile(const StageFileEnvironment& environment)
{
    std::filesystem::path dataHome;
    // A relative XDG_DATA_HOME such as "data" is skipped, not resolved, and HOME is tried next.
    if (IsAbsoluteFolder(environment.xdgDataHome))
        dataHome = environment.xdgDataHome;
    else if (IsAbsoluteFolder(environment.home))
        dataHome = std::filesystem::path(environment.home) / ".local" / "share";
    else
        return std::nullopt;
    return dataHome / "zentile" / kDataFileName;
}

std::filesystem::path StageFileLocation(const std::filesystem::path& programDir,
                                        const StageFileEnvironment& environment)
{
    if (EndsWith(programDir, environment.installedProgramDir)) {
        const auto player = PlayerStageFile(environment);
        // With no usable player folder, or nothing at its path, control falls through to the file
        // beside the program.
        if (player && SomethingAt(*player))
            return *player;
    }
    return programDir / kDataFileName;
}

std::filesystem::path StageFileLocation(const std::filesystem::path& programDir)
{
    return StageFileLocation(programDir,
                             {std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), ZENTILE_INSTALL_PROGRAM_DIR});
}

} // namespace zentile

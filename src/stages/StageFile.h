// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zentile {

// The name of the stage data file; the game looks for it beside the program.
inline constexpr std::string_view kDataFileName = "Zentile.dat";

// Why the text of a stage file could not be read.
struct FileReadError {
    enum class Kind {
        Missing,     // nothing at the path
        Folder,      // a folder
        NotRegular,  // a device, a named pipe, a socket: never read, it may not end
        OpenFailed,  // the file exists but cannot be opened (no permission, ...)
        ReadFailed,  // a read failed part-way
        OutOfMemory, // the text does not fit in memory
    };
    Kind kind;
    int errorNumber = 0; // errno of a failed open or read, 0 otherwise
};

struct FileText {
    std::string text; // the whole file, when error is empty
    std::optional<FileReadError> error;
};

// Reads a stage file whole. Only a regular file is read (after following
// links); a named pipe without a writer is refused at once, not waited on.
// Read errors and a failed allocation come back as an error, never as an
// exception, and the bytes are held once.
FileText ReadStageFile(const std::filesystem::path& path);

} // namespace zentile

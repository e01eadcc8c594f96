// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <filesystem>

#include "WindowOps.h"

namespace zentile {

// Where the desktop game finds its stage file: "Zentile.dat" in the
// program's own directory.
std::filesystem::path DataFilePath();

// That file, read whole, named by its path.
DataFileRead ReadDataFileBesideProgram();

} // namespace zentile

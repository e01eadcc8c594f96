// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>

#include "stages/StageFile.h"
#include "stages/StageReader.h"

namespace zentile {

// Reads the start states of stageId from the data file's text into Cells 0,
// 1, ... in file order. The front end reads the file whole at every game
// start (WindowOps::ReadDataFile), so an edited file takes effect at the next
// one; a file it could not read gives FileMissing or FileUnreadable. Nothing
// is written unless the whole stage reads cleanly; on failure the error is
// returned and Cells are untouched.
std::optional<StageReadError> LoadStage(const FileText& file, const std::string& stageId);

// A Japanese message for the player that names the file, the stage and, where
// it applies, the line.
// fileName is UTF-8.
std::string DescribeStageError(const StageReadError& error, const std::string& fileName, const std::string& stageId);

} // namespace zentile

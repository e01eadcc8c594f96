#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "stages/StageReader.h"

namespace zentile {

// The stage data file: "Zentile.dat" in the program's own directory, or the
// player's own file for an installed game (see StageFileLocation).
std::filesystem::path DataFilePath();

// Reads the start states of stageId from the data file into Cells 0, 1, ...
// in file order. The file is read whole at every call, so an edited file
// takes effect at the next game start. Nothing is written unless the whole
// stage reads cleanly; on failure the error is returned and Cells are untouched.
std::optional<StageReadError> LoadStage(const std::string& stageId);

// A Japanese message for the player that names the file, the stage and, where
// it applies, the line.
std::string DescribeStageError(const StageReadError& error, const std::filesystem::path& file,
                               const std::string& stageId);

} // namespace zentile

// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "DataFileLocation.h"

#include <QCoreApplication>

#include "stages/StageFileLocation.h"

namespace zentile {

// Locates the stage file from the running program's directory and reads it, so the application
// object must exist before either function is called.
std::filesystem::path DataFilePath()
{
    // Passing UTF-16 keeps non-ASCII directory names intact on every platform.
    const std::filesystem::path dir = QCoreApplication::applicationDirPath().toStdU16String();
    return StageFileLocation(dir);
}

DataFileRead ReadDataFileBesideProgram()
{
    const std::filesystem::path path = DataFilePath();
    const std::u8string name = path.u8string();
    return {std::string(name.begin(), name.end()), ReadStageFile(path)};
}

} // namespace zentile

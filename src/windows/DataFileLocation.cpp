/*
 * Finds and reads the data file in the executable's own directory, whatever the working directory.
 */
#include "DataFileLocation.h"

#include <QCoreApplication>

namespace zentile {

std::filesystem::path DataFilePath()
{
    // UTF-16 carries non-ASCII directory names over unchanged.
    const std::filesystem::path dir = QCoreApplication::applicationDirPath().toStdU16String();
    return dir / kDataFileName;
}

DataFileRead ReadDataFileBesideProgram()
{
    const std::filesystem::path path = DataFilePath();
    return {path, ReadStageFile(path)};
}

} // namespace zentile

/*
 * Locates the stage data file in the program's own directory, independent of the working
 * directory, and reads it.
 */
#include "DataFile.h"

#include <QCoreApplication>

namespace zentile {

std::filesystem::path DataFilePath()
{
    const std::filesystem::path dir = QCoreApplication::applicationDirPath().toStdU16String();
    return dir / kDataFileName;
}

FileText ReadDataFile()
{
    return ReadStageFile(DataFilePath());
}

} // namespace zentile

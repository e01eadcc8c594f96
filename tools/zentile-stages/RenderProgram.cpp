// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "RenderProgram.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <ostream>
#include <unistd.h>
#include <vector>

#include "ToolCommands.h"

namespace zentile::stagetool {

int StartRenderProgram(int argc, char* argv[], std::ostream& err)
{
    // The folder of this program's own file (Qt asks /proc/self/exe), not
    // PATH, argv[0] or the environment: only the program installed with
    // this one may draw for it. A command link in games/ leads here too.
    const QString program = QDir(QCoreApplication::applicationDirPath()).filePath(ZENTILE_RENDER_PROGRAM);
    QByteArray file = QFile::encodeName(program);
    std::vector<char*> arguments{file.data()};
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    arguments.push_back(nullptr);
    err.flush();
    ::execv(file.constData(), arguments.data());
    const int error = errno;
    err << kToolName << ": cannot start " << file.constData() << ": " << std::strerror(error) << "\n";
    return kExitFailed;
}

} // namespace zentile::stagetool

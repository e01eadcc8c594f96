// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "ToolProgram.h"

#include <QtGlobal>

#include <exception>
#include <iostream>
#include <variant>

#include "ToolCommandLine.h"
#include "ToolCommands.h"

namespace zentile::stagetool {

namespace {

// Qt's own messages (a missing or foreign XDG_RUNTIME_DIR under sudo or
// cron, font set-up) are not the tool's: its standard error holds one line
// per problem of its own.
void QuietQtMessages(QtMsgType, const QMessageLogContext&, const QString&)
{}

} // namespace

int RunToolProgram(int (*run)(const ToolCommandLine&, int, char*[]), int argc, char* argv[])
{
    qInstallMessageHandler(QuietQtMessages);
    // What the standard library may still throw (a file name the system
    // cannot convert, say) ends the run with one line, not an abort.
    try {
        const auto read = ReadToolCommandLine(argc, argv, std::cerr);
        if (const int* usage = std::get_if<int>(&read))
            return *usage;
        return run(std::get<ToolCommandLine>(read), argc, argv);
    } catch (const std::exception& error) {
        std::cerr << kToolName << ": " << error.what() << '\n';
        return kExitFailed;
    }
}

} // namespace zentile::stagetool

// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

// zentile-stages: checks, solves, generates and draws Zentile's stage file.
// It links Qt Core only and starts in a few milliseconds; render is handed
// to the drawing program beside it (RenderProgram.h).

#include <QCoreApplication>

#include <iostream>

#include "RenderProgram.h"
#include "ToolCommandLine.h"
#include "ToolProgram.h"

using namespace zentile::stagetool;

namespace {

int Run(const ToolCommandLine& line, int argc, char* argv[])
{
    if (line.command == ToolCommand::Help) {
        std::cout << kToolHelp;
        return FinishOutput(kExitOk, std::cout, std::cerr);
    }

    const QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(kToolName);
    switch (line.command) {
    case ToolCommand::Help:
        break;
    case ToolCommand::Check:
        return RunCheck(DataFileOf(line), std::cout, std::cerr);
    case ToolCommand::Solve:
        return RunSolve(*line.solveStage, DataFileOf(line), std::cout, std::cerr);
    case ToolCommand::Generate:
        return RunGenerate(line.seed, line.outPath, std::cout, std::cerr);
    case ToolCommand::Render:
        return StartRenderProgram(argc, argv, std::cerr);
    }
    return kExitUsage;
}

} // namespace

int main(int argc, char* argv[])
{
    return RunToolProgram(Run, argc, argv);
}

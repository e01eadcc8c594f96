// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

// zentile-stages-render: the drawing half of zentile-stages, which starts it
// for render with its own arguments. Not a command of its own: it answers
// render only, under the tool's name.

#include <QGuiApplication>

#include <iostream>

#include "RenderCommand.h"
#include "ToolCommandLine.h"
#include "ToolProgram.h"

using namespace zentile::stagetool;

namespace {

int Run(const ToolCommandLine& line, int argc, char* argv[])
{
    if (line.command != ToolCommand::Render) {
        std::cerr << kToolName << ": this program only draws; run zentile-stages\n";
        return kExitUsage;
    }

    // Qt's painter needs a QGuiApplication. It always runs on the offscreen
    // platform without a desktop theme: it never needs a display, and the
    // button face of state 0 is then Qt's own, the same on every machine, so
    // a stage file always gives the same picture.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    const QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(kToolName);
    return RunRender(line.render, DataFileOf(line), std::cerr);
}

} // namespace

int main(int argc, char* argv[])
{
    return RunToolProgram(Run, argc, argv);
}

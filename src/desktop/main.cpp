// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include <QApplication>

#include "AppInfo.h"
#include "ApplicationStyle.h"
#include "Art.h"
#include "CommandLine.h"
#include "FontConfigWarmUp.h"
#include "frmMain.h"
#include "texts/Texts.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

int main(int argc, char* argv[])
{
    QApplication::setApplicationName("Zentile");
    QApplication::setApplicationVersion(zentile::kVersion);
    // --help and --version answer before QApplication, which needs a display.
    const zentile::CommandLine commandLine = zentile::ReadCommandLine(zentile::ArgumentsOf(argc, argv));
    if (commandLine.exitCode)
        return zentile::AnswerOnTerminal(commandLine);

#if defined(__GLIBC__)
    // One heap for every thread of the program. glibc would give each new
    // thread (fontconfig's below, Qt's own, the X connection's reader among
    // them) a heap of its own, and what fontconfig reads would stay in pages
    // of that heap; the game's few threads allocate too little to contend.
    mallopt(M_ARENA_MAX, 1);
#endif
    zentile::FontConfigWarmUp fontConfig;
    QApplication app(argc, argv);
    // The platform's style; the arrow of the menu bar, which the window never
    // shows, is read only if it is drawn.
    QApplication::setStyle(new zentile::ApplicationStyle);
    QApplication::setApplicationDisplayName(QString::fromUtf8(zentile::texts::kBoxTitle));
    // Ties the windows to the installed desktop entry (its name and icon in
    // docks and task switchers, the window class on Wayland).
    QGuiApplication::setDesktopFileName(zentile::kDesktopId);

    fontConfig.Finish();
    zentile::frmMain window(commandLine.look);
    window.show();
    // Every window of the program shows the application's icon. Set once the
    // main window has been shown, it is drawn and sent to the window system
    // once, after the window was asked for; set before, Qt would draw and send
    // it twice while it makes the window, before the window can appear.
    QApplication::setWindowIcon(zentile::ProgramIcon());
    return app.exec();
}

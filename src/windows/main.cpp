/*
 * Answers terminal-only options and exits, or else opens the main window and runs Qt's event loop
 * until the last window closes.
 */
#include <QApplication>

#include "Art.h"
#include "CommandLine.h"
#include "frmMain.h"

int main(int argc, char* argv[])
{
    QApplication::setApplicationName("Zentile");
    QApplication::setApplicationVersion(QStringLiteral(ZENTILE_VERSION));
    // --help and --version answer before QApplication, which needs a display.
    const zentile::CommandLine commandLine = zentile::ReadCommandLine(zentile::ArgumentsOf(argc, argv));
    if (commandLine.exitCode)
        return zentile::AnswerOnTerminal(commandLine);

    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName("Zentile");
    QApplication::setWindowIcon(zentile::ProgramIcon());

    // Declared after app, so the window is destroyed while the QApplication still exists.
    zentile::frmMain window(commandLine.look);
    window.show();
    return app.exec();
}

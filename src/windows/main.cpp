#include <QApplication>

#include "AppInfo.h"
#include "Art.h"
#include "frmMain.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Zentile");
    QApplication::setApplicationDisplayName("Zentile");
    QApplication::setApplicationVersion(zentile::kVersion);
    // Ties the windows to the installed desktop entry (its name and icon in
    // docks and task switchers, the window class on Wayland).
    QGuiApplication::setDesktopFileName(zentile::kDesktopId);
    QApplication::setWindowIcon(zentile::ProgramIcon());

    zentile::frmMain window;
    window.show();
    return app.exec();
}

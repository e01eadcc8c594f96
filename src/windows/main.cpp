#include <QApplication>

#include "Art.h"
#include "frmMain.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Zentile");
    QApplication::setApplicationDisplayName("Zentile");
    QApplication::setWindowIcon(zentile::ProgramIcon());

    zentile::frmMain window;
    window.show();
    return app.exec();
}

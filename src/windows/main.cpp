#include <QApplication>

#include "frmMain.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Zentile");
    QApplication::setApplicationDisplayName("Zentile");

    zentile::frmMain window;
    window.show();
    return app.exec();
}

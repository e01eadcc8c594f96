#include "Art.h"

#include <mutex>

// The art is compiled into this static library; registering it by hand keeps
// the linker from dropping it from the program.
static void RegisterArtResources()
{
    static std::once_flag once;
    std::call_once(once, [] {
        Q_INIT_RESOURCE(art);
        Q_INIT_RESOURCE(icons);
    });
}

namespace zentile {

QIcon ProgramIcon()
{
    RegisterArtResources();
    QIcon icon(QStringLiteral(":/art/zentile.png"));
    for (int size : kThemeIconSizes)
        icon.addFile(QStringLiteral(":/art/icons/hicolor/%1x%1/apps/zentile.png").arg(size), QSize(size, size));
    return icon;
}

QPixmap ProgramPicture()
{
    RegisterArtResources();
    return QPixmap(QStringLiteral(":/art/zentile.png"));
}

QString OpeningPicturePath(int index)
{
    RegisterArtResources();
    return QStringLiteral(":/art/opening%1.jpg").arg(index);
}

} // namespace zentile

#include "Art.h"

#include <mutex>

// The art is compiled into this static library; registering it by hand keeps
// the linker from dropping it from the program.
static void RegisterArtResources()
{
    static std::once_flag once;
    std::call_once(once, [] { Q_INIT_RESOURCE(art); });
}

namespace zentile {

QIcon ProgramIcon()
{
    RegisterArtResources();
    return QIcon(QStringLiteral(":/art/zentile.png"));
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

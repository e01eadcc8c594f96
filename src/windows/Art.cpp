/*
 * Loads the program's icon and picture and names the opening pictures, all from paths in the Qt
 * resources compiled into the program.
 */
#include "Art.h"

namespace zentile {

QIcon ProgramIcon()
{
    QIcon icon(QStringLiteral(":/art/zentile.png"));
    for (int size : kThemeIconSizes)
        icon.addFile(QStringLiteral(":/art/icons/hicolor/%1x%1/apps/zentile.png").arg(size), QSize(size, size));
    return icon;
}

QPixmap ProgramPicture()
{
    return QPixmap(QStringLiteral(":/art/zentile.png"));
}

QString OpeningPicturePath(int index)
{
    return QStringLiteral(":/art/opening%1.jpg").arg(index);
}

} // namespace zentile

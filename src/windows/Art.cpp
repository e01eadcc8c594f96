#include "Art.h"

namespace zentile {

QIcon ProgramIcon()
{
    return QIcon(QStringLiteral(":/art/zentile.png"));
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

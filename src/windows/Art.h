#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace zentile {

inline constexpr int kOpeningPictureCount = 7;

// The program icon, for window and application icons.
QIcon ProgramIcon();
// The program icon as the 48x48 picture that Image1 shows.
QPixmap ProgramPicture();
// Resource path of opening picture 0 to 6.
QString OpeningPicturePath(int index);

} // namespace zentile

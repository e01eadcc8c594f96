// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <string_view>

namespace zentile {

// The program icon, for window and application icons, in every size drawn.
QIcon ProgramIcon();
// The program icon as the 48x48 picture that Image1 shows.
QPixmap ProgramPicture();
// What screen readers call that picture.
QString ProgramPictureName();
// The resource path of a picture by its file under art/.
QString ArtResource(std::string_view file);
// Resource path of opening picture 0 to kOpeningPictureCount - 1.
QString OpeningPicturePath(int index);

// Reads one of the game's pictures with the reader its extension names (.png
// or .jpg). Told the format, Qt goes straight to that reader; otherwise the
// first picture read would load every image plugin to ask which can read it.
// A "@2x" file comes with a device-pixel ratio of 2. A null image when the
// picture cannot be read.
QImage ReadPicture(const QString& path);

// The pictures come at two sizes, "name.ext" and twice as large as
// "name@2x.ext". This gives the path of the one that suits the screens:
// the double size when any screen has more than one device pixel per pixel.
QString PicturePathForScreens(const QString& path);

} // namespace zentile

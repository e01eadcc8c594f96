// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

// The paths of the game's pictures under art/, from the names the build
// gives them (AppInfo.h), for the desktop's resources, the web page's facts
// and the tests.
namespace zentile::look {

// The theme icon of a size ("icons/hicolor/16x16/apps/zentile.png").
std::string ThemeIconFile(int size);
// An opening picture by its index ("opening3.jpg").
std::string OpeningPictureFile(int index);
// A picture at a scale (1 or one of kLargerPictureScales), from its file at scale 1.
std::string ScaledPictureFile(std::string_view file, int scale);

} // namespace zentile::look

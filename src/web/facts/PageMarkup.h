// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

namespace zentile::facts {

// The page's markup (page/index.html) or the app's manifest
// (page/zentile.webmanifest): the template with each {{NAME}} of the window's
// menus, texts, screen-reader names and colours filled in as the desktop has
// them. A name it does not know ends the program (Fail).
std::string PageMarkup(const std::string& pageTemplate);

} // namespace zentile::facts

// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

namespace zentile::facts {

// The page's markup: the template (page/index.html) with each {{NAME}} of the
// window's menus, texts and screen-reader names filled in as the desktop has
// them. A name it does not know ends the program (Fail).
std::string PageMarkup(const std::string& pageTemplate);

} // namespace zentile::facts

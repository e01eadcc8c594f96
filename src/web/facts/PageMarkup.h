// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "Json.h"

namespace zentile::facts {

// The facts of the page's markup (page/index.html) and the app's manifest
// (page/zentile.webmanifest), as data: the window's menus, texts,
// screen-reader names and colours as the desktop has them.
Facts MarkupFacts();

} // namespace zentile::facts

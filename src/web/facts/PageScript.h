// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

namespace zentile::facts {

// The site's pictures by path within the site ("art/zentile.png").
std::string InArt(std::string_view file);

// The facts the page's script takes from the module's side and from the
// site's files, as data for its zentileFacts ({{SCRIPT_FACTS}}): the entry
// points, the screens' elements in Screen order, the stage-file fetch's
// answers, the scales the pictures are drawn at, how many opening pictures
// there are, the icons' sizes, the pictures' paths and the close button's id.
std::string ScriptFacts();

// The pictures for the service worker ({{PICTURES}}): their folder, every
// file of which it keeps only once the page names it, but for the program
// icon (the favicon) and the app's icons, which it keeps at its install.
std::string Pictures();

// The module's exported functions for the linker (-sEXPORTED_FUNCTIONS=@file):
// the entry points and the allocator the page hands the stage file over with.
std::string ExportedFunctions();

} // namespace zentile::facts

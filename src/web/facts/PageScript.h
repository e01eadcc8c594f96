// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

namespace zentile::facts {

// The facts the page's script takes from the module's side, as a constant
// zentileFacts filled in at the script's {{SCRIPT_FACTS}}: the entry points,
// the screens' elements in Screen order, the stage-file fetch's answers, the
// scales the pictures are drawn at, how many opening pictures there are and
// the icons' sizes.
std::string PageScriptFacts();

// The module's exported functions for the linker (-sEXPORTED_FUNCTIONS=@file):
// the entry points and the allocator the page hands the stage file over with.
std::string ExportedFunctions();

} // namespace zentile::facts

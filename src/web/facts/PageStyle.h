// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

namespace zentile::facts {

// The look of the game's windows for the page's style sheet, as data that
// fill.py writes into its {{STYLE_FACTS}}: the custom properties, the title's
// font, the places of the windows' elements by id and each cell colour with
// its symbol's shape.
std::string StyleFacts();

} // namespace zentile::facts

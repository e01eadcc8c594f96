// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

namespace zentile::facts {

// The page's style sheet facts: custom properties for the sizes, colours and
// fonts the hand-written sheet uses, and the rules that place the windows'
// contents and draw the cells' colours and symbols, all from the look.
std::string PageStyle();

} // namespace zentile::facts

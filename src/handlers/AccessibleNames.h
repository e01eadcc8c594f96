// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "modFunction.h"

namespace zentile {

// A cell colour by its key: "灰色", "赤", "緑", "青", or "範囲外" for a state
// without a colour (texts/Texts.h).
std::string_view ColourName(modFunction::ColourKey key);

// A cell button of the standing board by its index and the colour it shows,
// such as "2行3列 赤"; rows and columns count from 1.
std::string CellName(int16_t index, modFunction::ColourKey key);

} // namespace zentile

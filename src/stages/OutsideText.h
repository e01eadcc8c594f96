// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zentile {

// Text that comes from outside the program (a stage file, a path) made safe
// to put on a terminal, into a message box or into a picture's text: valid
// UTF-8 without control characters, at most maxCharacters characters long.
//
// Control characters (C0, DEL, C1) become visible escapes such as "\x1B"
// or "\r" (a backslash itself stays as it is, as in a path); bidirectional
// controls (the RTL override and its kin) become "\u202E" and the like, so
// they cannot reorder the rest of a line. Bytes that are not valid UTF-8
// (a cut or overlong sequence, a lone surrogate) become U+FFFD. A longer
// text is cut on a character boundary and ends in kCutMark.
inline constexpr std::string_view kCutMark = "…";
inline constexpr std::size_t kShownCharacters = 20;

std::string QuoteOutsideText(std::string_view bytes, std::size_t maxCharacters = kShownCharacters);

} // namespace zentile

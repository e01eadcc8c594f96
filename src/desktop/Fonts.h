// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>

namespace zentile {

// The fonts the windows ask for by name (look/Fonts.h), with their stand-ins.

// "Lucida Blackletter" in bold italic: the two title words.
QFont TitleFont(int pointSize);
// "ＭＳ Ｐゴシック".
QFont GothicFont(int pointSize, bool bold = false);

// Registers the stand-ins; the font functions above do it themselves.
void InstallFontSubstitutes();

} // namespace zentile

// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>

namespace zentile {

// The fonts the windows ask for by name. Where a named font is not installed
// a stand-in takes its place: a blackletter face (Blankenburg, Debian package
// fonts-blankenburg) for "Lucida Blackletter", and IPA P Gothic (package
// fonts-ipafont-gothic) for "ＭＳ Ｐゴシック".

// "Lucida Blackletter" in bold italic: the two title words.
QFont TitleFont(int pointSize);
// "ＭＳ Ｐゴシック".
QFont GothicFont(int pointSize, bool bold = false);

// Registers the stand-ins; the font functions above do it themselves.
void InstallFontSubstitutes();

} // namespace zentile

// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>

namespace zentile::font {

// IPA P Gothic at the given pixel size. Fails (returns false from
// CheckTextFont) when the font is not installed, because any other font might
// lack the Japanese glyphs and draw boxes into the pictures.
QFont TextFont(int pixelSize, bool bold = false);
bool CheckTextFont();

} // namespace zentile::font

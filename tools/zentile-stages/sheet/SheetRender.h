// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include "SheetFormat.h"
#include "StageSheet.h"

namespace zentile::stagetool {

// The sheet's text font is installed. Another font might lack the Japanese
// glyphs, and would change the picture from machine to machine.
bool SheetFontInstalled();

// Draws the sheet into path, as the format its extension names. The picture
// goes to a temporary file beside path that replaces it only when complete,
// so a failed write leaves nothing behind. Needs a QGuiApplication. On
// failure returns false with the reason in error.
bool WriteSheet(const SheetContent& content, const QString& path, QString& error);

} // namespace zentile::stagetool

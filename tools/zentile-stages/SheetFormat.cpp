// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "SheetFormat.h"

#include <QFileInfo>

namespace zentile::stagetool {

// The suffix is the text after the last dot, so "sheet.old.PNG" counts as PNG; a name without a
// dot has an empty one and gives nothing.
std::optional<SheetFormat> SheetFormatOf(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return SheetFormat::Png;
    if (suffix == QLatin1String("svg"))
        return SheetFormat::Svg;
    return std::nullopt;
}

} // namespace zentile::stagetool

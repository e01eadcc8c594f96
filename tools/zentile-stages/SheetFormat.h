// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <optional>

namespace zentile::stagetool {

enum class SheetFormat { Png, Svg };

// PNG or SVG by the path's extension, in any letter case; nothing for any other.
// Known without the drawing code, so that the command line can refuse another
// extension before the drawing program is started.
std::optional<SheetFormat> SheetFormatOf(const QString& path);

} // namespace zentile::stagetool

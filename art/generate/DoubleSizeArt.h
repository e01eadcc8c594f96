// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QDir>

namespace artgen {

// Writes the program icon and the opening pictures drawn at twice their size
// as "name@2x.ext" beside the others, for screens with two device pixels per
// pixel. False when a file could not be written.
bool WriteDoubleSizeArt(const QDir& out);

} // namespace artgen

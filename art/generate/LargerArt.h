// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QDir>

namespace artgen {

// Writes the program icon and the opening pictures drawn at each larger scale
// as "name@Nx.ext" beside the others: the same drawing with finer lines and
// text, for screens of N device pixels per pixel. False when a file could not
// be written.
bool WriteLargerArt(const QDir& out);

} // namespace artgen

// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QDir>

namespace artgen {

// Writes the web page's app icons into web/ under the folder: the program
// icon's motif at 192 and 512 px, and a 512 px maskable one whose motif
// stays inside the circle every launcher's mask keeps.
bool WriteWebAppIcons(const QDir& folder);

} // namespace artgen

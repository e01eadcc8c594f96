// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>

namespace artgen {

// The 48x48 program icon in 16 colours (indexed, the standard 16-colour
// palette): a 3x3 grid of raised cells on black; the corners and the centre
// grey, the top and bottom middle cells red, the left and right middle cells green.
// With scale 2 the same icon is drawn at 96x96.
QImage ProgramIcon(int scale = 1);

} // namespace artgen

#pragma once

#include <QImage>

namespace artgen {

// The 48x48 program icon in 16 colours (indexed, the standard 16-colour
// palette): a 3x3 grid of raised cells on black; the corners and the centre
// grey, the top and bottom middle cells red, the left and right middle cells green.
QImage ProgramIcon();

} // namespace artgen

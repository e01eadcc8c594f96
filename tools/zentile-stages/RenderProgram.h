// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <iosfwd>

namespace zentile::stagetool {

// render's libraries (Qt Gui and Qt SVG, and the fonts, pictures and graphics
// libraries they bring) would cost every command of zentile-stages their
// loading, so the drawing is a program of its own, in the same folder:
// zentile-stages-render. Replaces this process by it, with the same
// arguments. Returns only when it cannot be started, with the exit status,
// after one line on err. Needs a QCoreApplication.
int StartRenderProgram(int argc, char* argv[], std::ostream& err);

} // namespace zentile::stagetool

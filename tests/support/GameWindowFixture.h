// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <memory>

#include "ModalAnswerer.h"
#include "desktop/frmMain.h"

namespace zentile::test {

// The fixture of the tests that play the game in its window: the shipped
// stage file beside the test program, an answerer for modal boxes and a
// fresh main window over fresh game globals. A test class derives from it
// after QObject and calls OpenGameWindow() from init() and CloseGameWindow()
// from cleanup().
class GameWindowFixture {
protected:
    void OpenGameWindow();
    // Closes the window before the answerer and lets deferred deletions run,
    // so that nothing of one test reaches the next.
    void CloseGameWindow();

    std::unique_ptr<frmMain> w;
    std::unique_ptr<ModalAnswerer> answerer;
};

} // namespace zentile::test

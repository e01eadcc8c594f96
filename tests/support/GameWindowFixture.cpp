// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "GameWindowFixture.h"

#include "DataFileFixture.h"
#include "WindowDriver.h"

namespace zentile::test {

// The stage file and the answerer are in place before the window opens, so anything it reads or
// asks at start-up finds them.
void GameWindowFixture::OpenGameWindow()
{
    UseShippedDataFile();
    answerer = std::make_unique<ModalAnswerer>();
    w = OpenMainWindow();
}

void GameWindowFixture::CloseGameWindow()
{
    w.reset();
    answerer.reset();
    FlushDeletions();
}

} // namespace zentile::test

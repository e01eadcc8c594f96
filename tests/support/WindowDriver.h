// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QString>

#include <memory>

#include "WindowOps.h"
#include "desktop/CellSymbols.h"

class QPushButton;

namespace zentile {
class frmMain;
}

namespace zentile::test {

// A fresh main window over fresh game globals, shown on the test platform.
std::unique_ptr<frmMain> OpenMainWindow(CellLook look = CellLook::ColourOnly);

// Chooses a mode from the menu, enabling its item first where it is locked.
void ChooseModeFromMenu(frmMain& window, Menu item);

// A real mouse click on cell button i.
void ClickCell(frmMain& window, int i);

QPushButton* CellButton(const frmMain& window, int i);
QColor ButtonColour(const frmMain& window, int i);
QString StatusText(const frmMain& window, int panel);

// The states of cells 0 .. CellCount - 1 as "s s s / s s s / ...".
QString BoardText();
// Sets the states of the board from such a text.
void SetBoard(const QString& text);

// Lets deferred deletions run.
void FlushDeletions();

} // namespace zentile::test

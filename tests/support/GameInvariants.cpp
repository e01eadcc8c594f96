// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "GameInvariants.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "ExpectedCellColour.h"
#include "WindowDriver.h"
#include "core/Move.h"
#include "desktop/CellField.h"
#include "desktop/frmMain.h"
#include "modPublic.h"

namespace zentile::test {

using namespace modPublic;

namespace {

// The tag of the cell in row r, column c of a board of side b, worked out
// from the grid rather than from the procedure that writes it.
std::string ExpectedTag(int r, int c, int b)
{
    // A corner satisfies two of these flags, so the corner pairs must be tested before the single
    // edges. On a board of side 3, row 0 column 2 is top and right and gives "T&R", while row 1
    // column 1 meets none and gets the empty tag.
    const bool top = r == 0, bottom = r == b - 1, left = c == 0, right = c == b - 1;
    if (top && left)
        return "T&L";
    if (top && right)
        return "T&R";
    if (bottom && left)
        return "B&L";
    if (bottom && right)
        return "B&R";
    if (top)
        return "Top";
    if (bottom)
        return "Bottom";
    if (left)
        return "Left";
    if (right)
        return "Right";
    return {};
}

// Counts the widgets that are direct children of the field, as a check on the window's own
// CellButtonCount. A button dropped from the window's records but still alive shows up only here.
int LiveCellButtons(const frmMain& window)
{
    return int(window.Field()->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly).size());
}

} // namespace

QString BetweenGamesProblem(frmMain& window)
{
    // A button waiting for its deferred deletion is still a child of the field, so the widget
    // count below would be too high without this.
    FlushDeletions();
    if (window.MenuAction(Menu::mnuStop)->isEnabled())
        return "the abort item is enabled between games";
    if (!window.MenuAction(Menu::mnuStart)->isEnabled())
        return "the start menu is disabled between games";
    if (window.CellButtonCount() != 1)
        return QStringLiteral("%1 cell buttons between games").arg(window.CellButtonCount());
    if (LiveCellButtons(window) != 1)
        return QStringLiteral("%1 button widgets alive between games").arg(LiveCellButtons(window));
    if (!CellButton(window, 0)->isHidden())
        return "the template button shows between games";
    if (!window.ScreenWidget(Screen::picField)->isHidden())
        return "the field shows between games";
    // Either screen will do, so this fails only when both are hidden.
    if (window.ScreenWidget(Screen::fraTitle)->isHidden() && window.ScreenWidget(Screen::fraOpening)->isHidden())
        return "neither the title nor the slideshow shows between games";
    if (ClearFlag)
        return "ClearFlag is set between games";
    if (!StatusText(window, 2).isEmpty())
        return "the turn panel is not empty between games";
    // Walks the whole table and not just the last board's cells, so entries left over from a
    // larger board are found too.
    for (int i = 0; i < kCellTableSize; ++i) {
        if (Cells[i].State != 0 || !Cells[i].Edge.empty())
            return QStringLiteral("cell %1 holds state %2, tag '%3' between games")
                .arg(i)
                .arg(Cells[i].State)
                .arg(QString::fromStdString(Cells[i].Edge));
    }
    return {};
}

QString PlayingProblem(frmMain& window, bool beyondBoardClean)
{
    FlushDeletions();
    const int b = BoardSize;
    // The sizes are checked before anything else because the loops below divide by b and use
    // CellCount as their bound; a zero side would otherwise divide by zero.
    if (b != 3 && b != 5 && b != 7)
        return QStringLiteral("BoardSize %1").arg(b);
    if (CellCount != b * b)
        return QStringLiteral("CellCount %1 on a board of side %2").arg(CellCount).arg(b);
    if (ColorCount < 2 || ColorCount > 4)
        return QStringLiteral("ColorCount %1").arg(ColorCount);
    if (!window.MenuAction(Menu::mnuStop)->isEnabled() || window.MenuAction(Menu::mnuStart)->isEnabled())
        return "the menus do not show a running game";
    if (window.ScreenWidget(Screen::picField)->isHidden() || !window.ScreenWidget(Screen::fraTitle)->isHidden()
        || !window.ScreenWidget(Screen::fraOpening)->isHidden())
        return "the field is not shown alone";
    // Both counts must match, so neither a missing button nor a leftover widget passes, and the
    // loop below can ask for each index up to CellCount.
    if (window.CellButtonCount() != CellCount || LiveCellButtons(window) != CellCount)
        return QStringLiteral("%1 cell buttons (%2 widgets) for %3 cells")
            .arg(window.CellButtonCount())
            .arg(LiveCellButtons(window))
            .arg(CellCount);
    if (ClearFlag)
        return "ClearFlag is set during play";
    if (StatusText(window, 1) != QString::fromStdString(StageId))
        return QStringLiteral("panel 1 shows '%1' for %2").arg(StatusText(window, 1), QString::fromStdString(StageId));
    // The expected text is built afresh from TurnCount, so a panel that was not updated after a
    // move is caught.
    if (StatusText(window, 2) != QString::fromStdString(TurnText(TurnCount)))
        return QStringLiteral("panel 2 shows '%1' at turn %2").arg(StatusText(window, 2)).arg(TurnCount);
    for (int i = 0; i < CellCount; ++i) {
        const QPushButton* button = CellButton(window, i);
        if (!button || button->isHidden())
            return QStringLiteral("cell button %1 is missing or hidden").arg(i);
        // Cells run row by row on a grid of 33 pixels. On a board of side 3, cell 5 is in column 2
        // of row 1, so its button must sit at x 66, y 33.
        if (button->geometry() != QRect(33 * (i % b), 33 * (i / b), 33, 33))
            return QStringLiteral("cell button %1 is out of its grid place").arg(i);
        if (button->palette().color(QPalette::Button) != ExpectedCellColour(Cells[i].State))
            return QStringLiteral("cell button %1 does not show state %2").arg(i).arg(Cells[i].State);
        if (Cells[i].Edge != ExpectedTag(i / b, i % b, b))
            return QStringLiteral("cell %1 is tagged '%2'").arg(i).arg(QString::fromStdString(Cells[i].Edge));
    }
    // On a board of side 3 this starts at entry 9. A tag there is always a problem, but a state
    // other than 0 counts only when beyondBoardClean is set, for callers whose board setup leaves
    // states behind.
    for (int i = CellCount; i < kCellTableSize; ++i) {
        if (!Cells[i].Edge.empty() || (beyondBoardClean && Cells[i].State != 0))
            return QStringLiteral("entry %1 beyond the board holds state %2, tag '%3'")
                .arg(i)
                .arg(Cells[i].State)
                .arg(QString::fromStdString(Cells[i].Edge));
    }
    return {};
}

QString GameStateProblem(frmMain& window)
{
    // The abort item alone picks the rule set, and the chosen check then tests the rest against
    // it. An abort item left enabled after a game is therefore reported as a broken playing rule.
    // PlayingProblem runs with its default here, so states beyond the board must be 0.
    return window.MenuAction(Menu::mnuStop)->isEnabled() ? PlayingProblem(window) : BetweenGamesProblem(window);
}

} // namespace zentile::test

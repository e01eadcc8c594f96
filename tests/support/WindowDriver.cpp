// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "WindowDriver.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "desktop/CellField.h"
#include "desktop/frmMain.h"
#include "modPublic.h"

namespace zentile::test {

// Drives a real main window as a player would and reads back what it shows. The board lives in the
// modPublic globals, not in the window, so BoardText and SetBoard take no window. Those globals
// are reset before the window is constructed, so opening a second window also resets the game
// under the first.
std::unique_ptr<frmMain> OpenMainWindow(CellLook look)
{
    modPublic::ResetToProgramStart();
    auto window = std::make_unique<frmMain>(look);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        qWarning("main window not exposed");
    return window;
}

void ChooseModeFromMenu(frmMain& window, Menu item)
{
    // QAction::trigger() does nothing on a disabled action, so the item is enabled first.
    QAction* action = window.MenuAction(item);
    action->setEnabled(true);
    action->trigger();
}

QPushButton* CellButton(const frmMain& window, int i)
{
    return window.Field()->Button(static_cast<int16_t>(i));
}

void ClickCell(frmMain& window, int i)
{
    QPushButton* button = CellButton(window, i);
    QVERIFY2(button, qPrintable(QStringLiteral("no cell button %1").arg(i)));
    QTest::mouseClick(button, Qt::LeftButton);
}

QColor ButtonColour(const frmMain& window, int i)
{
    return CellButton(window, i)->palette().color(QPalette::Button);
}

QString StatusText(const frmMain& window, int panel)
{
    return window.StatusPanel(panel)->text();
}

QString BoardText()
{
    QStringList rows;
    for (int r = 0; r < modPublic::BoardSize; ++r) {
        QStringList row;
        // Cells are stored row by row: on a board of size 5, row 2 and column 1 is cell 11.
        for (int c = 0; c < modPublic::BoardSize; ++c)
            row << QString::number(modPublic::Cells[r * modPublic::BoardSize + c].State);
        rows << row.join(' ');
    }
    return rows.join(" / ");
}

void SetBoard(const QString& text)
{
    // Removing a slash leaves two spaces in a row, and skipping empty parts absorbs them: "1 0 / 0
    // 1" gives four values. Cells beyond the listed values keep their states, and the text must
    // not list more values than there are cells.
    const QStringList values = QString(text).remove('/').split(' ', Qt::SkipEmptyParts);
    for (int i = 0; i < values.size(); ++i)
        modPublic::Cells[i].State = static_cast<int16_t>(values[i].toInt());
}

void FlushDeletions()
{
    // Processing events by hand does not generally carry out deleteLater(), so the deletions are
    // sent explicitly; the null receiver covers all objects of this thread.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace zentile::test

// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

// The playable game through the real main window: start-up, mode selection,
// layout, moves, painting, clear, abort and broken data files.
#include <QtTest>

#include <functional>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include "DataFileFixture.h"
#include "GameWindowFixture.h"
#include "ModalAnswerer.h"
#include "WindowDriver.h"
#include "WorkedMoveExample.h"
#include "desktop/CellField.h"
#include "desktop/frmMain.h"
#include "flow/ModeSelection.h"
#include "modFunction.h"
#include "modPublic.h"
#include "progression/Clear.h"

using namespace zentile;
using namespace zentile::test;
using namespace zentile::modPublic;

namespace {

// Builds the same "s s s / s s s" text that BoardText is compared with, and that Block takes as a
// stage's start board. Uniform(3, 2) gives "2 2 2 / 2 2 2 / 2 2 2".
QString Uniform(int size, int state)
{
    QStringList rows;
    for (int r = 0; r < size; ++r) {
        QStringList row;
        for (int c = 0; c < size; ++c)
            row << QString::number(state);
        rows << row.join(' ');
    }
    return rows.join(" / ");
}

// Describes the title screen after a game has ended or failed to start. It differs from the screen
// at program start in that tmrTitle is stopped too. A failing check returns from this helper
// alone, so the calling test runs on, though it is already marked as failed.
void ExpectTitleStill(const frmMain& w)
{
    QVERIFY(w.ScreenWidget(Screen::fraTitle)->isVisible());
    QVERIFY(w.ScreenWidget(Screen::picField)->isHidden());
    QVERIFY(w.ScreenWidget(Screen::fraOpening)->isHidden());
    QVERIFY(!w.TimerObject(Timer::tmrTitle)->isActive());
    QVERIFY(!w.TimerObject(Timer::tmrOpening)->isActive());
    QVERIFY(w.MenuAction(Menu::mnuStart)->isEnabled());
    QVERIFY(!w.MenuAction(Menu::mnuStop)->isEnabled());
    // One cell button outlives the board: button 0 stays, but hidden, while the others are gone.
    QCOMPARE(w.CellButtonCount(), int16_t(1));
    QVERIFY(CellButton(w, 0)->isHidden());
    QCOMPARE(StatusText(w, 1), QString());
    QCOMPARE(StatusText(w, 2), QString());
    QVERIFY(!ClearFlag);
}

} // namespace

class tst_game : public QObject, protected GameWindowFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startsOnTheStillTitleWithTheMenuTree();
    void windowHasItsFixedClientArea();
    void modeStartsItsFirstStage_data();
    void modeStartsItsFirstStage();
    void clicksFollowTheWorkedExample();
    void cellColours();
    void teardownLeavesNoTagsForTheNextSize();
    void abortReturnsToAStillTitle();
    void clearOnEveryReachableState_data();
    void clearOnEveryReachableState();
    void noClearOnStatesBeyondTheColourCount();
    void winOnACreatedButtonBuildsTheNextBoard();
    void brokenDataFileReturnsToTitle_data();
    void brokenDataFileReturnsToTitle();
    void cellIndexOutOfRangeIsRefused();
};

// Qt Test calls this before each test and again for each data row, with cleanup() after each, so
// the nine modes are started one by one from the opening state.
void tst_game::init()
{
    OpenGameWindow();
}

void tst_game::cleanup()
{
    CloseGameWindow();
}

void tst_game::startsOnTheStillTitleWithTheMenuTree()
{
    QCOMPARE(w->windowTitle(), QString("Zentile"));
    QVERIFY(w->ScreenWidget(Screen::fraTitle)->isVisible());
    QVERIFY(w->ScreenWidget(Screen::fraOpening)->isHidden());
    QVERIFY(w->ScreenWidget(Screen::picField)->isHidden());
    // At program start the title timer is already running, while the slideshow timer waits.
    QVERIFY(w->TimerObject(Timer::tmrTitle)->isActive());
    QCOMPARE(w->TimerObject(Timer::tmrTitle)->interval(), 1000);
    QVERIFY(!w->TimerObject(Timer::tmrOpening)->isActive());
    QCOMPARE(w->TimerObject(Timer::tmrOpening)->interval(), 5000);
    QCOMPARE(StatusText(*w, 1), QString());
    QCOMPARE(StatusText(*w, 2), QString());
    QCOMPARE(w->CellButtonCount(), int16_t(1));
    // No stage has been chosen yet, so the board has no size and the stage has no name.
    QCOMPARE(BoardSize, int16_t(0));
    QCOMPARE(StageId, std::string());

    // The menu tree: captions, order and the enabled states at start.
    auto captions = [](const QList<QAction*>& actions) {
        QStringList list;
        for (const QAction* a : actions)
            list << a->text();
        return list;
    };
    const QList<QAction*> bar = w->menuBar()->actions();
    QCOMPARE(captions(bar), (QStringList{"ゲーム", "ヘルプ"}));
    const QList<QAction*> game = bar[0]->menu()->actions();
    QCOMPARE(captions(game), (QStringList{"スタート", "中止", "パスワード"}));
    QCOMPARE(game[0], w->MenuAction(Menu::mnuStart));
    const QList<QAction*> sizes = game[0]->menu()->actions();
    QCOMPARE(captions(sizes), (QStringList{"３×３", "５×５", "７×７"}));
    for (QAction* size : sizes) {
        QVERIFY(size->isEnabled());
        const QList<QAction*> colours = size->menu()->actions();
        QCOMPARE(captions(colours), (QStringList{"2色", "3色", "4色"}));
        // For each size, the two-colour mode is the one that can be chosen at the start.
        QCOMPARE(colours[0]->isEnabled(), true);
        QCOMPARE(colours[1]->isEnabled(), false);
        QCOMPARE(colours[2]->isEnabled(), false);
    }
    QVERIFY(!w->MenuAction(Menu::mnuStop)->isEnabled());
    QVERIFY(w->MenuAction(Menu::mnuPass)->isEnabled());
    QCOMPARE(captions(bar[1]->menu()->actions()), QStringList{"バージョン情報"});
    QVERIFY(w->VersionAction()->isEnabled());
    for (QAction* a : w->findChildren<QAction*>()) {
        QVERIFY2(!a->text().contains('&'), "menu captions carry no access keys");
        QVERIFY2(a->shortcut().isEmpty(), "menu items have no shortcut keys");
    }

    // The object names of the menus and items, in menu order.
    QStringList names;
    // A std::function is used because the lambda has to call itself. It goes depth first and notes
    // a menu's name before its items; for an entry that opens a submenu it records the submenu's
    // name, not that of the action.
    const std::function<void(const QMenu*)> walk = [&](const QMenu* menu) {
        names << menu->objectName();
        for (const QAction* a : menu->actions()) {
            if (a->menu())
                walk(a->menu());
            else
                names << a->objectName();
        }
    };
    for (const QAction* a : bar)
        walk(a->menu());
    QCOMPARE(names, (QStringList{"mnuGame", "mnuStart", "mnu3_3", "mnu3_3_2c", "mnu3_3_3c", "mnu3_3_4c", "mnu5_5",
                                 "mnu5_5_2c", "mnu5_5_3c", "mnu5_5_4c", "mnu7_7", "mnu7_7_2c", "mnu7_7_3c", "mnu7_7_4c",
                                 "mnuStop", "mnuPass", "mnuHelp", "mnuVer"}));
}

void tst_game::windowHasItsFixedClientArea()
{
    // The width is exactly seven 33-pixel buttons, 7 * 33 = 231, so the largest board fills it
    // from side to side.
    QCOMPARE(w->centralWidget()->size(), QSize(231, 232));
    QCOMPARE(w->statusBar()->height(), 17);
    QCOMPARE(w->centralWidget()->width(), w->statusBar()->width());
    // Equal minimum and maximum sizes keep the user from resizing the window.
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(w->centralWidget()->palette().color(QPalette::Window), QColor(192, 192, 255));
    // The three screens share one place in the window, so the game switches between them by
    // showing one and hiding the others.
    for (Screen s : {Screen::fraTitle, Screen::fraOpening, Screen::picField})
        QCOMPARE(w->ScreenWidget(s)->pos(), QPoint(0, 0));
    QCOMPARE(w->StatusPanel(1)->minimumWidth(), 96);
    QCOMPARE(w->StatusPanel(2)->minimumWidth(), 96);
    QVERIFY(w->StatusPanel(1)->x() < w->StatusPanel(2)->x());
}

void tst_game::modeStartsItsFirstStage_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("colours");
    for (int m = 0; m < 9; ++m) {
        // The order must match kModes, because the row number is used as an index into it. For m =
        // 5, m / 3 = 1 gives size 5 and m % 3 = 2 gives 4 colours.
        const int size = 3 + 2 * (m / 3), colours = 2 + m % 3;
        QTest::newRow(qPrintable(QStringLiteral("%1x%1 %2 colours").arg(size).arg(colours))) << m << size << colours;
    }
}

void tst_game::modeStartsItsFirstStage()
{
    QFETCH(int, item);
    QFETCH(int, size);
    QFETCH(int, colours);
    // Cycle through the title screen and the slideshow first: a start stops both.
    for (int i = 0; i < 7; ++i)
        w->tmrTitle_Timer();
    // Calling the timer slots directly saves waiting for the real intervals of 1000 and 5000 ms.
    // The check below makes sure the slideshow is really showing, otherwise the later checks that
    // it stops would prove nothing.
    w->tmrOpening_Timer();
    QVERIFY(w->ScreenWidget(Screen::fraOpening)->isVisible());

    ChooseModeFromMenu(*w, kModes[item].item);

    // A stage name is "S", the size, the colour count and the stage's number within the mode: the
    // first stage of 5x5 with 4 colours is S541.
    const QString stage = QStringLiteral("S%1%2%3").arg(size).arg(colours).arg(1);
    QCOMPARE(ColorCount, int16_t(colours));
    QCOMPARE(QString::fromStdString(StageId), stage);
    QCOMPARE(BoardSize, int16_t(size));
    QCOMPARE(CellCount, int16_t(size * size));
    QCOMPARE(TurnCount, int16_t(1));
    QCOMPARE(StatusText(*w, 1), stage);
    QCOMPARE(StatusText(*w, 2), QString("1ターン"));

    // Playing: the board alone, no timers, the start menu out of reach.
    QVERIFY(w->ScreenWidget(Screen::picField)->isVisible());
    QVERIFY(w->ScreenWidget(Screen::fraTitle)->isHidden());
    QVERIFY(w->ScreenWidget(Screen::fraOpening)->isHidden());
    QVERIFY(!w->TimerObject(Timer::tmrTitle)->isActive());
    QVERIFY(!w->TimerObject(Timer::tmrOpening)->isActive());
    // The seven title ticks and the slideshow step from above must be forgotten, so both counters
    // are back at 0.
    QCOMPARE(w->TitleTick(), int16_t(0));
    QCOMPARE(w->OpeningFrame(), int16_t(0));
    QVERIFY(!w->MenuAction(Menu::mnuStart)->isEnabled());
    QVERIFY(w->MenuAction(Menu::mnuStop)->isEnabled());
    QVERIFY(w->MenuAction(Menu::mnuPass)->isEnabled());

    // The grid: 33-pixel buttons chained row by row, the field sized to it.
    QCOMPARE(w->CellButtonCount(), int16_t(size * size));
    for (int i = 0; i < size * size; ++i) {
        QPushButton* button = CellButton(*w, i);
        QVERIFY(button->isVisible());
        // Column times 33 and row times 33: on a 5x5 board button 9 is in row 1, column 4 and sits
        // at (132, 33).
        QCOMPARE(button->geometry(), QRect(33 * (i % size), 33 * (i / size), 33, 33));
        QCOMPARE(button->text(), QString());
    }
    QCOMPARE(w->Field()->size(), QSize(33 * size, 33 * size));
    // QRect::bottom() is the last row inside the rectangle, so a 7x7 field ends at 230, within the
    // height of 232.
    QVERIFY(w->Field()->geometry().bottom() < w->centralWidget()->height());

    // The start states come from the data file and are painted.
    for (int i = 0; i < size * size; ++i) {
        const int state = Cells[i].State;
        QVERIFY(state >= 0 && state < colours);
        // State 0 has no colour of its own but takes the palette's button colour, so the expected
        // value is read from the running application and not written as a constant.
        const QColor expected = state == 0 ? QApplication::palette().color(QPalette::Button)
                                           : QColor(state == 1 ? 255 : 0, state == 2 ? 255 : 0, state == 3 ? 255 : 0);
        QCOMPARE(ButtonColour(*w, i), expected);
    }
}

void tst_game::clicksFollowTheWorkedExample()
{
    // Replaces the stage data so that the example starts from an all-zero board, whatever the
    // usual S531 looks like.
    WriteDataFile(Block("S531", Uniform(5, 0)));
    ChooseModeFromMenu(*w, Menu::mnu5_5_3c);
    int turn = 1;
    for (const auto& click : kWorkedMoveExample) {
        ClickCell(*w, click.cell);
        QCOMPARE(BoardText(), QString(click.board));
        QCOMPARE(StatusText(*w, 2), QStringLiteral("%1ターン").arg(++turn));
    }
    // After the last click these three cells hold states 2, 1 and 0, so each colour of a 3-colour
    // board is seen once.
    QCOMPARE(ButtonColour(*w, 0), QColor(0, 255, 0));
    QCOMPARE(ButtonColour(*w, 1), QColor(255, 0, 0));
    QCOMPARE(ButtonColour(*w, 5), QApplication::palette().color(QPalette::Button));
    // No message box may have appeared: the data file was accepted and the example does not pass
    // through a cleared board.
    QVERIFY(answerer->messages.isEmpty());
}

void tst_game::cellColours()
{
    // Every state, and two no state of the game uses, on one 3x3 board.
    WriteDataFile(Block("S341", "0 1 2 / 3 4 -1 / 0 0 0"));
    ChooseModeFromMenu(*w, Menu::mnu3_3_4c);
    const QColor face = QApplication::palette().color(QPalette::Button);
    // States 4 and -1 are read from the file without complaint and painted dark grey, so a cell
    // without a proper colour can be told from the others.
    const QColor expected[] = {face, Qt::red, Qt::green, Qt::blue, QColor(64, 64, 64), QColor(64, 64, 64)};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(ButtonColour(*w, i), expected[i]);
    QVERIFY(CellButton(*w, 1)->accessibleName().contains("赤"));
    // The accessible name counts rows and columns from 1: cell 5 on a 3x3 board is row 5 / 3 + 1 =
    // 2, column 5 % 3 + 1 = 3.
    QVERIFY(CellButton(*w, 5)->accessibleName().startsWith("2行3列"));

    // The button is drawn in its colour, whatever the platform style.
    const QImage shot = CellButton(*w, 1)->grab().toImage();
    const QColor centre = shot.pixelColor(shot.width() / 2, shot.height() / 2);
    // The limits are loose because a style may shade the button, so the centre has to be clearly
    // red but not exactly so.
    QVERIFY2(centre.red() > 150 && centre.green() < 100 && centre.blue() < 100, qPrintable(centre.name()));
}

void tst_game::teardownLeavesNoTagsForTheNextSize()
{
    // One file holds the first two-colour stage of all three sizes, so the test can go from board
    // to board without rewriting it.
    WriteDataFile(Block("S321", "1 0 1 / 0 1 0 / 1 0 1") + Block("S521", Uniform(5, 1)) + Block("S721", Uniform(7, 1)));

    // 3x3, then 5x5: cell 8 was the bottom-right corner and is inner now.
    ChooseModeFromMenu(*w, Menu::mnu3_3_2c);
    QCOMPARE(Cells[8].Edge, std::string("B&R"));
    w->MenuAction(Menu::mnuStop)->trigger();
    ChooseModeFromMenu(*w, Menu::mnu5_5_2c);
    QCOMPARE(Cells[8].Edge, std::string());
    // As an inner cell, 8 steps itself and 3, 7, 9 and 13, which all go from 1 to 0. With the old
    // "B&R" tag still in place, the cells to the right and below, 9 and 13, would have been left
    // out.
    ClickCell(*w, 8);
    QCOMPARE(BoardText(), QString("1 1 1 0 1 / 1 1 0 0 0 / 1 1 1 0 1 / 1 1 1 1 1 / 1 1 1 1 1"));

    // 5x5, then 7x7: the old corner 24 is the centre.
    w->MenuAction(Menu::mnuStop)->trigger();
    ChooseModeFromMenu(*w, Menu::mnu7_7_2c);
    QCOMPARE(Cells[24].Edge, std::string());
    QCOMPARE(Cells[6].Edge, std::string("T&R"));

    // 7x7, then 3x3: entries past the small board are clean, its centre untagged.
    w->MenuAction(Menu::mnuStop)->trigger();
    ChooseModeFromMenu(*w, Menu::mnu3_3_2c);
    QCOMPARE(Cells[4].Edge, std::string());
    // Starts at 9, the first entry past a 3x3 board. These entries were in use on the 7x7 board,
    // so leftovers from it would show here.
    for (int i = 9; i < kCellTableSize; ++i) {
        QCOMPARE(Cells[i].State, int16_t(0));
        QCOMPARE(Cells[i].Edge, std::string());
    }
    QCOMPARE(w->Field()->size(), QSize(99, 99));
}

void tst_game::abortReturnsToAStillTitle()
{
    ChooseModeFromMenu(*w, Menu::mnu7_7_4c);
    // One move takes the turn from 1 to 2, which lets the check at the end tell a kept counter
    // from one that was reset.
    ClickCell(*w, 24);
    QPointer<QPushButton> created = CellButton(*w, 48);
    w->MenuAction(Menu::mnuStop)->trigger();

    ExpectTitleStill(*w);
    // The QPointer turns null once its button is destroyed. Deletion may be put off until the
    // event loop runs, so pending deletions are carried out before the pointer is checked.
    FlushDeletions();
    QVERIFY(created.isNull());
    for (int i = 0; i < 49; ++i) {
        QCOMPARE(Cells[i].State, int16_t(0));
        QCOMPARE(Cells[i].Edge, std::string());
    }
    // The ended game's identity stays for whatever comes next.
    QCOMPARE(StageId, std::string("S741"));
    QCOMPARE(BoardSize, int16_t(7));
    QCOMPARE(CellCount, int16_t(49));
    QCOMPARE(ColorCount, int16_t(4));
    QCOMPARE(TurnCount, int16_t(2));

    // Nothing moves on the title screen afterwards.
    QTest::qWait(50);
    // The wait runs the event loop, so anything still queued from the ended game has had its
    // chance to disturb the title screen.
    ExpectTitleStill(*w);
}

void tst_game::clearOnEveryReachableState_data()
{
    QTest::addColumn<int>("colours");
    QTest::addColumn<int>("state");
    for (int colours = 2; colours <= 4; ++colours)
        for (int state = 0; state < colours; ++state)
            QTest::newRow(qPrintable(QStringLiteral("%1 colours, all %2").arg(colours).arg(state))) << colours << state;
}

void tst_game::clearOnEveryReachableState()
{
    QFETCH(int, colours);
    QFETCH(int, state);
    // A 3x3 board one click on the centre away from all cells in `state`.
    const int before = (state + colours - 1) % colours;
    // The corners already hold the wanted state; the centre and its four neighbours, the cells a
    // click on 4 steps, are one behind. For state 0 with 3 colours the board is "0 2 0 / 2 2 2 / 0
    // 2 0".
    const QString board = QStringLiteral("%1 %2 %1 / %2 %2 %2 / %1 %2 %1").arg(state).arg(before);
    const QByteArray stage = QByteArray("S3") + QByteArray::number(colours) + "1";
    WriteDataFile(Block(stage.constData(), board));
    ChooseModeFromMenu(*w, kModes[ModeIndex({3, colours})].item);

    QString turnAtMessage;
    int buttonsAtMessage = 0;
    // Runs while the message box is open and notes what the window shows at that moment, since the
    // board may be gone once ClickCell returns. The isEmpty() test keeps the values of the first
    // clear message.
    answerer->onModal = [&](const QString& text) {
        if (text == "ステージクリア" && turnAtMessage.isEmpty()) {
            turnAtMessage = StatusText(*w, 2);
            buttonsAtMessage = w->CellButtonCount();
        }
    };
    ClickCell(*w, 4);

    // Must come before first(), which may not be called on an empty list. Other messages may
    // follow the first one, so the total is left open and just the clear message is counted.
    QVERIFY(!answerer->messages.isEmpty());
    QCOMPARE(answerer->messages.first(), QString("ステージクリア"));
    QCOMPARE(answerer->messageTitles.first(), QString("Zentile"));
    QCOMPARE(answerer->messages.count("ステージクリア"), 1);
    // The winning turn is counted and the board still stands behind the message.
    QCOMPARE(turnAtMessage, QString("2ターン"));
    QCOMPARE(buttonsAtMessage, 9);
    // The flag is lowered again after the clear, so it cannot count as a win for a later board.
    QVERIFY(!ClearFlag);
}

void tst_game::noClearOnStatesBeyondTheColourCount()
{
    // Cells all in state 2 on a 2-colour board: no tested state matches.
    WriteDataFile(Block("S321", Uniform(3, 2)));
    ChooseModeFromMenu(*w, Menu::mnu3_3_2c);
    // Called directly because a click would change the board: RotateCell turns a stray 2 into 0 on
    // a 2-colour board.
    CheckClear(*w);
    QVERIFY(answerer->messages.isEmpty());
    QVERIFY(!ClearFlag);
    QCOMPARE(w->CellButtonCount(), int16_t(9));
}

void tst_game::winOnACreatedButtonBuildsTheNextBoard()
{
    // Clicking cell 8 (a created button) clears S321; S322 is built in the same click.
    WriteDataFile(Block("S321", "0 0 0 / 0 0 1 / 0 1 1") + Block("S322", "1 1 0 / 1 0 0 / 0 0 0"));
    ChooseModeFromMenu(*w, Menu::mnu3_3_2c);
    // This button's own click takes down the board it belongs to, so it is followed through a
    // QPointer, which does not dangle when the button is deleted.
    QPointer<QPushButton> winner = CellButton(*w, 8);
    ClickCell(*w, 8);

    // value(0) gives an empty string if there was no message, so the comparison fails properly
    // where first() would break on an empty list.
    QCOMPARE(answerer->messages.value(0), QString("ステージクリア"));
    QCOMPARE(QString::fromStdString(StageId), QString("S322"));
    QCOMPARE(w->CellButtonCount(), int16_t(9));
    // Compared before the pending deletions are flushed: as long as the old button exists, a new
    // one cannot have the same address.
    QVERIFY(CellButton(*w, 8) != winner.data());
    QVERIFY(CellButton(*w, 8)->isVisible());
    QCOMPARE(BoardText(), QString("1 1 0 / 1 0 0 / 0 0 0"));
    QCOMPARE(StatusText(*w, 1), QString("S322"));
    QCOMPARE(StatusText(*w, 2), QString("1ターン"));
    FlushDeletions();
    QVERIFY(winner.isNull());

    // The new board plays on.
    ClickCell(*w, 8);
    // Cell 8 and its neighbours 5 and 7 go from 0 to 1, which shows that the new buttons are
    // connected and the new board has its edge tags.
    QCOMPARE(BoardText(), QString("1 1 0 / 1 0 1 / 0 1 1"));
}

void tst_game::brokenDataFileReturnsToTitle_data()
{
    QTest::addColumn<QByteArray>("file");      // empty: no file at all
    QTest::addColumn<QStringList>("mentions"); // what the message must name

    // In the rows below, the position after 行 counts from 1 over the whole file, stage name and
    // comments included. That is why the first row of values is at 3 when a comment stands above
    // the name.
    QTest::newRow("missing file") << QByteArray() << QStringList{"Zentile.dat", "S321", "見つかりません"};
    QTest::newRow("short row") << QByteArray("S321\r\n0#1#0\r\n1#1\r\n") << QStringList{"Zentile.dat", "S321", "行: 3"};
    QTest::newRow("not a number") << QByteArray("S321\r\n0#1#0\r\n1#<b>x</b>#1\r\n")
                                  << QStringList{"S321", "行: 3", "<b>x</b>"};
    QTest::newRow("beyond 16 bits") << QByteArray("// c\r\nS321\r\n0#1#99999\r\n") << QStringList{"S321", "行: 3"};
    QByteArray tooMany = "S321\r\n";
    // Seventeen rows of three make 51 values. Sixteen rows hold 48, so the limit of 50 is passed
    // in the seventeenth, which is at position 18 because the stage name comes first.
    for (int i = 0; i < 17; ++i)
        tooMany += "1#1#1\r\n";
    QTest::newRow("more than 50 values") << tooMany << QStringList{"S321", "50", "行: 18"};
}

void tst_game::brokenDataFileReturnsToTitle()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, mentions);
    if (file.isEmpty())
        RemoveDataFile();
    else
        WriteDataFile(file);

    // The box shows its text as typed: markup from the file stays markup.
    QList<Qt::TextFormat> formats;
    // The box is still open when this runs, so it is the active modal widget. qt_msgbox_label is
    // the name QMessageBox gives its text label. If the label is not found, AutoText is recorded,
    // which makes the comparison with PlainText fail.
    answerer->onModal = [&formats](const QString&) {
        const auto* label = QApplication::activeModalWidget()->findChild<QLabel*>("qt_msgbox_label");
        formats << (label ? label->textFormat() : Qt::AutoText);
    };
    ChooseModeFromMenu(*w, Menu::mnu3_3_2c);
    // The handler refers to the local list, so it is taken out before the second start, and the
    // list keeps just the box of the failed one.
    answerer->onModal = nullptr;

    QCOMPARE(answerer->messages.size(), 1);
    QCOMPARE(formats, QList<Qt::TextFormat>{Qt::PlainText});
    for (const QString& mention : mentions)
        QVERIFY2(answerer->messages[0].contains(mention), qPrintable(answerer->messages[0]));
    ExpectTitleStill(*w);
    // The rows before the error may have been read already, so the whole table is checked for
    // states and tags left behind.
    for (const auto& cell : Cells) {
        QCOMPARE(cell.State, int16_t(0));
        QCOMPARE(cell.Edge, std::string());
    }

    // Mended, the next game starts cleanly.
    UseShippedDataFile();
    ChooseModeFromMenu(*w, Menu::mnu3_3_2c);
    QCOMPARE(w->CellButtonCount(), int16_t(9));
    QCOMPARE(StatusText(*w, 1), QString("S321"));
    // Still the one message from the failed start: the second start raised none.
    QCOMPARE(answerer->messages.size(), 1);
}

// The window's cell field takes indices from the game; one outside its
// buttons is refused, as CreateButton refuses one, and changes nothing.
void tst_game::cellIndexOutOfRangeIsRefused()
{
    ChooseModeFromMenu(*w, Menu::mnu3_3_2c);
    auto* field = w->findChild<CellField*>();
    QVERIFY(field);
    // A palette holds a button's colour, so comparing palettes before and after shows whether a
    // refused SetColour reached a real button.
    QList<QPalette> before;
    for (int16_t i = 0; i < field->ButtonCount(); ++i)
        before << field->Button(i)->palette();
    // Both ends of int16_t, the index just below 0 and kMaxButtons, the first one past the largest
    // board. Indices from 9 up to that limit are left out, since they are free on a 3x3 board but
    // not out of range.
    for (const int16_t index : {int16_t(-1), int16_t(-32768), int16_t(CellField::kMaxButtons), int16_t(32767)}) {
        field->SetColour(index, modFunction::kRed);
        field->CreateButton(index);
        field->DestroyButton(index);
        QCOMPARE(field->Button(index), nullptr);
    }
    QCOMPARE(field->ButtonCount(), int16_t(9));
    for (int16_t i = 0; i < field->ButtonCount(); ++i)
        QCOMPARE(field->Button(i)->palette(), before[i]);
}

// Real widgets are shown here, so the test needs a full QApplication, unlike the core test.
QTEST_MAIN(tst_game)
#include "tst_game.moc"

// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

// Keyboard play and screen readers: arrow keys and Space or Return on the
// board, the focus mark, where the focus goes as stages start and end and
// boxes close, and what assistive technology hears of cells, the status bar
// and the emblems.
#include <QtTest>

#include <QAccessible>
#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

#include "AccessibilityRecorder.h"
#include "DataFileFixture.h"
#include "GameInvariants.h"
#include "GameWindowFixture.h"
#include "ModalAnswerer.h"
#include "SharedCases.h"
#include "WindowDriver.h"
#include "desktop/CellButtonStyle.h"
#include "desktop/CellField.h"
#include "desktop/frmMain.h"
#include "desktop/frmVersion.h"
#include "modPublic.h"

using namespace zentile;
using namespace zentile::test;

namespace {

// S321 clears with the centre cell, S322 with the top left one.
const QByteArray kTwoQuickStages = Block("S321", "0 1 0 / 1 1 1 / 0 1 0") + Block("S322", "1 1 0 / 1 0 0 / 0 0 0")
                                   + Block("S323", "1 0 0 / 0 0 0 / 0 0 0");

// A key stroke as the window system delivers it to the main window.
void Press(frmMain& w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(w.windowHandle(), key, modifiers);
}

void PressAll(frmMain& w, const QList<Qt::Key>& keys)
{
    for (Qt::Key key : keys)
        Press(w, key);
}

// The cell with the keyboard focus, -1 for none. The window's own focus,
// which it keeps while a box is active over it, when insideWindow.
int FocusedCell(const frmMain& w, bool insideWindow = false)
{
    const QWidget* focus = insideWindow ? w.focusWidget() : QApplication::focusWidget();
    for (int i = 0; i < w.CellButtonCount(); ++i) {
        QPushButton* button = CellButton(w, i);
        if (button && button == focus)
            return i;
    }
    return -1;
}

// A key held down: the first press, then auto-repeated releases and presses.
void Hold(QWidget* target, Qt::Key key, int repeats)
{
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QString();
    QKeyEvent first(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &first);
    for (int i = 0; i < repeats; ++i) {
        // Each event goes to whichever cell has the focus by then.
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text, true);
        QApplication::sendEvent(QApplication::focusWidget(), &up);
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text, true);
        QApplication::sendEvent(QApplication::focusWidget(), &down);
    }
    QKeyEvent last(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(QApplication::focusWidget(), &last);
}

// The colours where the focus mark's two rings and the cell's face lie,
// from a picture of the cell as the screen shows it.
struct CellPicture {
    QColor outerRing, innerRing, face;
};

CellPicture Picture(QPushButton* cell)
{
    const QImage image = cell->grab().toImage();
    const int mid = image.height() / 2;
    const int inset = look::kFocusMarkInset;
    return {image.pixelColor(inset, mid), image.pixelColor(inset + 1, mid), image.pixelColor(inset + 3, mid)};
}

// The relative luminance contrast of two colours, 1 to 21.
double Contrast(const QColor& a, const QColor& b)
{
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

class tst_access : public QObject, protected GameWindowFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void arrowKeysMoveOnTheGrid_data();
    void arrowKeysMoveOnTheGrid();
    void tabRunsRowByRow();
    void spaceAndReturnPressLikeAClick_data();
    void spaceAndReturnPressLikeAClick();
    void heldKeysKeepTheBoardConsistent();
    void keyboardPlayThroughTwoStages();
    void focusOnTheBoardWhenAStageStarts_data();
    void focusOnTheBoardWhenAStageStarts();
    void keysDoNothingBehindAMessageBox();
    void keyOnATornDownCellDoesNothing();
    void focusMarkOnEveryCellColour();
    void noFocusMarkInAMouseOnlyGame();
    void cellsAnnounceTheirColour();
    void cellsNameEveryColour();
    void statusPanelsAreReadWithTheirText();
    void emblemsHaveNames();
};

void tst_access::init()
{
    OpenGameWindow();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
}

void tst_access::cleanup()
{
    CloseGameWindow();
}

void tst_access::arrowKeysMoveOnTheGrid_data()
{
    QTest::addColumn<int>("modeIndex"); // 0: 3x3, 1: 5x5, 2: 7x7 (two colours)
    QTest::addColumn<QList<Qt::Key>>("keys");
    QTest::addColumn<int>("cell");

    using K = QList<Qt::Key>;
    QTest::newRow("3x3 right") << 0 << K{Qt::Key_Right} << 1;
    QTest::newRow("3x3 down") << 0 << K{Qt::Key_Down} << 3;
    QTest::newRow("3x3 left edge") << 0 << K{Qt::Key_Left} << 0;
    QTest::newRow("3x3 top edge") << 0 << K{Qt::Key_Up} << 0;
    QTest::newRow("3x3 right edge") << 0 << K{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right} << 2;
    QTest::newRow("3x3 bottom edge, no wrap") << 0 << K{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down} << 6;
    QTest::newRow("3x3 round the centre")
        << 0 << K{Qt::Key_Right, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up} << 4;
    QTest::newRow("5x5 down and right") << 1 << K{Qt::Key_Down, Qt::Key_Down, Qt::Key_Right} << 11;
    QTest::newRow("7x7 far corner") << 2 << K(6, Qt::Key_Right) + K(8, Qt::Key_Down) << 48;
    QTest::newRow("7x7 back up the right edge") << 2 << K(9, Qt::Key_Right) + K(3, Qt::Key_Up) << 6;
}

void tst_access::arrowKeysMoveOnTheGrid()
{
    QFETCH(int, modeIndex);
    QFETCH(QList<Qt::Key>, keys);
    QFETCH(int, cell);
    const Menu modes[] = {Menu::mnu3_3_2c, Menu::mnu5_5_2c, Menu::mnu7_7_2c};
    ChooseModeFromMenu(*w, modes[modeIndex]);
    const QString board = BoardText();
    QCOMPARE(FocusedCell(*w), 0);

    PressAll(*w, keys);
    QCOMPARE(FocusedCell(*w), cell);
    // Moving presses nothing.
    QCOMPARE(BoardText(), board);
    QCOMPARE(StatusText(*w, 2), QString("1ターン"));
}

void tst_access::tabRunsRowByRow()
{
    // Twice, so that a board built after another keeps the order too.
    for (int game = 0; game < 2; ++game) {
        ChooseModeFromMenu(*w, Menu::mnu5_5_2c);
        QCOMPARE(FocusedCell(*w), 0);
        for (int i = 1; i < 25; ++i) {
            Press(*w, Qt::Key_Tab);
            QCOMPARE(FocusedCell(*w), i);
        }
        w->MenuAction(Menu::mnuStop)->trigger();
    }
}

void tst_access::spaceAndReturnPressLikeAClick_data()
{
    QTest::addColumn<Qt::Key>("key");
    // A real keypad sends its arrows and Enter with the keypad modifier.
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Space") << Qt::Key_Space << Qt::KeyboardModifiers();
    QTest::newRow("Return") << Qt::Key_Return << Qt::KeyboardModifiers();
    QTest::newRow("keypad Enter, keypad arrow") << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
}

void tst_access::spaceAndReturnPressLikeAClick()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    // The worked example: a click on the top middle cell of S321.
    WriteDataFile(Block("S321", "0 0 0 / 0 1 0 / 0 0 0"));
    ChooseModeFromMenu(*w, Menu::mnu3_3_2c);
    Press(*w, Qt::Key_Right, modifiers);
    QCOMPARE(FocusedCell(*w), 1);
    Press(*w, key, modifiers);

    QCOMPARE(BoardText(), QString("1 1 1 / 0 0 0 / 0 0 0"));
    QCOMPARE(StatusText(*w, 2), QString("2ターン"));
    QCOMPARE(PlayingProblem(*w), QString());
    QCOMPARE(FocusedCell(*w), 1);

    // And once more, back to the start.
    Press(*w, key, modifiers);
    QCOMPARE(BoardText(), QString("0 0 0 / 0 1 0 / 0 0 0"));
    QCOMPARE(StatusText(*w, 2), QString("3ターン"));
}

void tst_access::heldKeysKeepTheBoardConsistent()
{
    // Each key held for well over a second of auto-repeat, from the table the
    // page's test replays too.
    const QJsonObject cases = SharedCases("held-keys.json");
    QByteArray file = cases["stage"].toString().toLatin1() + "\r\n";
    for (const auto& row : cases["board"].toArray())
        file += row.toString().toLatin1() + "\r\n";
    WriteDataFile(file);
    ChooseModeFromMenu(*w, Menu::mnu7_7_2c);
    const QString start = BoardText();
    QCOMPARE(FocusedCell(*w), 0);

    const QMap<QString, Qt::Key> keys = {{"Left", Qt::Key_Left}, {"Right", Qt::Key_Right},   {"Up", Qt::Key_Up},
                                         {"Down", Qt::Key_Down}, {"Return", Qt::Key_Return}, {"Space", Qt::Key_Space}};
    for (const auto& value : cases["holds"].toArray()) {
        const QJsonObject hold = value.toObject();
        const QString what =
            QStringLiteral("%1 held for %2 repeats").arg(hold["key"].toString()).arg(hold["repeats"].toInt());
        Hold(QApplication::focusWidget(), keys.value(hold["key"].toString()), hold["repeats"].toInt());
        QVERIFY2(FocusedCell(*w) == hold["focus"].toInt(), qPrintable(what));
        QVERIFY2(StatusText(*w, 2) == QStringLiteral("%1ターン").arg(hold["turn"].toInt()), qPrintable(what));
    }
    QCOMPARE(PlayingProblem(*w), QString());
    // Only the last press changed the board (the two before it pressed one cell
    // twice on two colours): the pressed cell and the cells beside it turned.
    QStringList cells = start.split(QRegularExpression("[ /]+"));
    for (const auto& turned : cases["turned"].toArray())
        cells[turned.toInt()] = cells[turned.toInt()] == "0" ? "1" : "0";
    QCOMPARE(BoardText().split(QRegularExpression("[ /]+")), cells);
    QVERIFY(answerer->messages.isEmpty());
}

void tst_access::keyboardPlayThroughTwoStages()
{
    WriteDataFile(kTwoQuickStages);
    ChooseModeFromMenu(*w, Menu::mnu3_3_2c);
    QCOMPARE(FocusedCell(*w), 0);

    // S321: to the centre and press.
    PressAll(*w, {Qt::Key_Down, Qt::Key_Right, Qt::Key_Space});
    QCOMPARE(answerer->messages.value(0), QString("ステージクリア"));
    QCOMPARE(answerer->messages.size(), 2); // the clear, then the next password
    QCOMPARE(StatusText(*w, 1), QString("S322"));
    QCOMPARE(StatusText(*w, 2), QString("1ターン"));
    // Once the boxes close the new board has the focus, on its first cell.
    QCOMPARE(FocusedCell(*w), 0);

    // S322: the top left cell clears it.
    Press(*w, Qt::Key_Return);
    QCOMPARE(answerer->messages.size(), 4);
    QCOMPARE(answerer->messages.value(2), QString("ステージクリア"));
    QCOMPARE(StatusText(*w, 1), QString("S323"));
    QCOMPARE(FocusedCell(*w), 0);
    QCOMPARE(PlayingProblem(*w), QString());
}

void tst_access::focusOnTheBoardWhenAStageStarts_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("from the menu") << "menu";
    QTest::newRow("with a password") << "password";
    QTest::newRow("with a password over a running game") << "password over game";
    QTest::newRow("the next stage after a clear") << "clear";
}

void tst_access::focusOnTheBoardWhenAStageStarts()
{
    QFETCH(QString, how);
    WriteDataFile(kTwoQuickStages);
    if (how == "menu") {
        ChooseModeFromMenu(*w, Menu::mnu3_3_2c);
    } else if (how.startsWith("password")) {
        if (how == "password over game") {
            ChooseModeFromMenu(*w, Menu::mnu3_3_2c);
            Press(*w, Qt::Key_Down);
        }
        answerer->QueueInput("jljq"); // the password of S322
        w->MenuAction(Menu::mnuPass)->trigger();
        QCOMPARE(StatusText(*w, 1), QString("S322"));
    } else {
        ChooseModeFromMenu(*w, Menu::mnu3_3_2c);
        ClickCell(*w, 4);
        QCOMPARE(StatusText(*w, 1), QString("S322"));
    }
    // The window system hands the activation back a moment after a box closes.
    QTRY_COMPARE(QApplication::activeWindow(), w.get());
    QCOMPARE(FocusedCell(*w), 0);

    // A box over the board gives the focus back to the cell that had it.
    Press(*w, Qt::Key_Right);
    answerer->QueueCancel();
    w->MenuAction(Menu::mnuPass)->trigger();
    QCOMPARE(answerer->prompts.size(), how.startsWith("password") ? 2 : 1);
    QTRY_COMPARE(QApplication::activeWindow(), w.get());
    QCOMPARE(FocusedCell(*w), 1);

    // After the game ends the main window itself has it.
    w->MenuAction(Menu::mnuStop)->trigger();
    QCOMPARE(QApplication::focusWidget(), w.get());
    QCOMPARE(GameStateProblem(*w), QString());
}

void tst_access::keysDoNothingBehindAMessageBox()
{
    WriteDataFile(kTwoQuickStages);
    ChooseModeFromMenu(*w, Menu::mnu3_3_2c);
    Press(*w, Qt::Key_Down);
    Press(*w, Qt::Key_Right);

    QStringList seenBehind;
    answerer->onModal = [&](const QString& text) {
        if (text != "ステージクリア")
            return;
        // The board of S321 still stands behind the box; keys sent to the
        // main window must not reach it.
        const QString before = BoardText() + " " + StatusText(*w, 2);
        const int cellBefore = FocusedCell(*w, true);
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Left, Qt::Key_Down, Qt::Key_Enter})
            QTest::keyClick(w->windowHandle(), key);
        seenBehind << before << BoardText() + " " + StatusText(*w, 2);
        seenBehind << QString::number(cellBefore) << QString::number(FocusedCell(*w, true));
    };
    Press(*w, Qt::Key_Space);

    QCOMPARE(seenBehind.size(), 4);
    QCOMPARE(seenBehind[1], seenBehind[0]);
    QCOMPARE(seenBehind[0], QString("0 0 0 / 0 0 0 / 0 0 0 2ターン"));
    QCOMPARE(seenBehind[2], QString("4"));
    QCOMPARE(seenBehind[3], seenBehind[2]);
    QCOMPARE(answerer->messages.size(), 2);
    QCOMPARE(StatusText(*w, 1), QString("S322"));
    QCOMPARE(StatusText(*w, 2), QString("1ターン"));
    QCOMPARE(BoardText(), QString("1 1 0 / 1 0 0 / 0 0 0"));
}

void tst_access::keyOnATornDownCellDoesNothing()
{
    WriteDataFile(Block("S321", "0 0 0 / 0 1 0 / 0 0 0"));
    ChooseModeFromMenu(*w, Menu::mnu3_3_2c);
    PressAll(*w, {Qt::Key_Down, Qt::Key_Right});
    QPointer<QPushButton> centre = CellButton(*w, 4);
    QCOMPARE(QApplication::focusWidget(), centre.data());

    // The centre cell is destroyed as a game end destroys it, and keys still
    // on their way to it arrive before its deletion.
    w->SetCellButtonVisible(4, false);
    w->DestroyCellButton(4);
    QVERIFY(centre);
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Right, Qt::Key_Up}) {
        const QString text = key == Qt::Key_Space ? " " : "";
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(centre, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(centre, &release);
    }
    QCOMPARE(StatusText(*w, 2), QString("1ターン"));
    QCOMPARE(BoardText(), QString("0 0 0 / 0 1 0 / 0 0 0"));
    QVERIFY(answerer->messages.isEmpty());
    FlushDeletions();
    QVERIFY(centre.isNull());
}

void tst_access::focusMarkOnEveryCellColour()
{
    // Grey, red, green and blue, and a state without a colour (dark grey).
    WriteDataFile(Block("S341", "0 1 2 / 3 7 0 / 0 0 0"));
    ChooseModeFromMenu(*w, Menu::mnu3_3_4c);
    // The cells in reading order 0 1 2 5 4 3: every colour in turn.
    const QList<QPair<Qt::Key, int>> walk = {
        {Qt::Key_Right, 1}, {Qt::Key_Right, 2}, {Qt::Key_Down, 5}, {Qt::Key_Left, 4}, {Qt::Key_Left, 3}};
    for (const auto& [key, cell] : walk) {
        Press(*w, key);
        QCOMPARE(FocusedCell(*w), cell);
    }
    QCOMPARE(FocusedCell(*w), 3);
    Press(*w, Qt::Key_Up);
    QCOMPARE(FocusedCell(*w), 0);

    // A picture of the five focused cells is kept beside the test program.
    QImage strip(5 * (CellField::kCellSize + 4), CellField::kCellSize, QImage::Format_RGB32);
    strip.fill(Qt::white);
    QPainter painter(&strip);
    for (int cell : {0, 1, 2, 3, 4}) {
        QPushButton* button = CellButton(*w, cell);
        const QColor fill = button->palette().color(QPalette::Button);
        CellButton(*w, 8)->setFocus(Qt::TabFocusReason);
        const CellPicture unfocused = Picture(button);
        button->setFocus(Qt::TabFocusReason);
        const CellPicture focused = Picture(button);
        const QString where = QStringLiteral("cell %1 (%2)").arg(cell).arg(fill.name());
        QVERIFY2(unfocused.outerRing == fill && unfocused.innerRing == fill, qPrintable(where));
        QVERIFY2(focused.outerRing == QColor(Qt::black), qPrintable(where));
        QVERIFY2(focused.innerRing == QColor(Qt::white), qPrintable(where));
        QVERIFY2(focused.face == fill, qPrintable(where));
        // One of the two rings stands out clearly on the face.
        const double contrast = std::max(Contrast(fill, Qt::black), Contrast(fill, Qt::white));
        QVERIFY2(contrast >= 4.5, qPrintable(where + " " + QString::number(contrast)));
        painter.drawPixmap(cell * (CellField::kCellSize + 4), 0, button->grab());
    }
    painter.end();
    QVERIFY(strip.save(QDir(QCoreApplication::applicationDirPath()).filePath("focus-mark-colours.png")));
}

void tst_access::noFocusMarkInAMouseOnlyGame()
{
    ChooseModeFromMenu(*w, Menu::mnu3_3_2c);
    // The first cell has the focus from the start, a clicked one after the click.
    QCOMPARE(FocusedCell(*w), 0);
    const QColor face0 = CellButton(*w, 0)->palette().color(QPalette::Button);
    QCOMPARE(Picture(CellButton(*w, 0)).outerRing, face0);
    ClickCell(*w, 4);
    QCOMPARE(FocusedCell(*w), 4);
    const QColor face4 = CellButton(*w, 4)->palette().color(QPalette::Button);
    QCOMPARE(Picture(CellButton(*w, 4)).outerRing, face4);

    // The first key on the board shows it.
    Press(*w, Qt::Key_Up);
    QCOMPARE(FocusedCell(*w), 1);
    QCOMPARE(Picture(CellButton(*w, 1)).outerRing, QColor(Qt::black));
}

void tst_access::cellsAnnounceTheirColour()
{
    AccessibilityRecorder recorder;
    QVERIFY(recorder.IsActive());
    WriteDataFile(Block("S321", "0 0 0 / 0 1 0 / 0 0 0"));
    ChooseModeFromMenu(*w, Menu::mnu3_3_2c);

    QAccessibleInterface* centre = QAccessible::queryAccessibleInterface(CellButton(*w, 4));
    QVERIFY(centre);
    QCOMPARE(centre->role(), QAccessible::Button);
    QCOMPARE(centre->text(QAccessible::Name), QString("2行2列 赤"));
    QCOMPARE(QAccessible::queryAccessibleInterface(CellButton(*w, 8))->text(QAccessible::Name), QString("3行3列 灰色"));

    recorder.Clear();
    Press(*w, Qt::Key_Right);
    Press(*w, Qt::Key_Space); // cell 1 and the cells beside it and below it turn
    const QStringList expected = {"1行1列 赤",   "1行2列 赤",   "1行3列 赤",   "2行1列 灰色", "2行2列 灰色",
                                  "2行3列 灰色", "3行1列 灰色", "3行2列 灰色", "3行3列 灰色"};
    for (int i = 0; i < 9; ++i) {
        QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(CellButton(*w, i));
        QCOMPARE(cell->text(QAccessible::Name), expected[i]);
        const int changes = recorder.Count(CellButton(*w, i), QAccessible::NameChanged);
        const bool turned = i == 0 || i == 1 || i == 2 || i == 4;
        QVERIFY2(changes == (turned ? 1 : 0), qPrintable(QStringLiteral("cell %1: %2").arg(i).arg(changes)));
    }
    // The screen reader follows the focus onto the pressed cell.
    QVERIFY(recorder.Count(CellButton(*w, 1), QAccessible::Focus) >= 1);
}

void tst_access::cellsNameEveryColour()
{
    // The names a player who cannot see the colours tells the states apart
    // by, from the table the page's test reads too.
    QMap<int, QString> names;
    for (const auto& value : SharedCases("cell-states.json")["states"].toArray()) {
        const QJsonObject row = value.toObject();
        names[row["state"].toInt()] = row["name"].toString();
    }
    const auto nameOf = [&names](int state) { return names.value(state, names.value(7)); };
    WriteDataFile(Block("S341", "0 1 2 / 3 7 0 / 0 0 0"));
    ChooseModeFromMenu(*w, Menu::mnu3_3_4c);

    // As loaded, then after clicks that move the colours of the top row on.
    for (int click : {-1, 1, 1, 1}) {
        if (click >= 0)
            ClickCell(*w, click);
        const QStringList states = BoardText().split(QRegularExpression("[ /]+"));
        for (int i = 0; i < 9; ++i) {
            const QString name = QAccessible::queryAccessibleInterface(CellButton(*w, i))->text(QAccessible::Name);
            QCOMPARE(name, QStringLiteral("%1行%2列 %3").arg(i / 3 + 1).arg(i % 3 + 1).arg(nameOf(states[i].toInt())));
        }
    }
}

void tst_access::statusPanelsAreReadWithTheirText()
{
    AccessibilityRecorder recorder;
    QVERIFY(recorder.IsActive());
    WriteDataFile(Block("S321", "0 0 0 / 0 1 0 / 0 0 0"));
    ChooseModeFromMenu(*w, Menu::mnu3_3_2c);

    QAccessibleInterface* stage = QAccessible::queryAccessibleInterface(w->StatusPanel(1));
    QAccessibleInterface* turn = QAccessible::queryAccessibleInterface(w->StatusPanel(2));
    QCOMPARE(stage->text(QAccessible::Name), QString("S321"));
    QCOMPARE(stage->text(QAccessible::Description), QString("ステージ"));
    QCOMPARE(turn->text(QAccessible::Name), QString("1ターン"));
    QCOMPARE(turn->text(QAccessible::Description), QString("ターン"));

    recorder.Clear();
    ClickCell(*w, 4);
    QCOMPARE(turn->text(QAccessible::Name), QString("2ターン"));
    QCOMPARE(recorder.Count(w->StatusPanel(2), QAccessible::NameChanged), 1);
    QCOMPARE(recorder.Count(w->StatusPanel(1), QAccessible::NameChanged), 0);
}

void tst_access::emblemsHaveNames()
{
    frmVersion dialog;
    dialog.show();
    for (QWidget* window : {static_cast<QWidget*>(w.get()), static_cast<QWidget*>(&dialog)}) {
        auto* emblem = window->findChild<QLabel*>("Image1");
        QVERIFY(emblem);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(emblem);
        QCOMPARE(face->role(), QAccessible::Graphic);
        QCOMPARE(face->text(QAccessible::Name), QString("Zentile のアイコン"));
    }
}

QTEST_MAIN(tst_access)
#include "tst_access.moc"

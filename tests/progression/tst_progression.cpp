// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

// Progression through the real main window: the password table, moving on
// after a clear, unlocking modes and the password box.
#include <QtTest>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>

#include "DataFileFixture.h"
#include "GameInvariants.h"
#include "GameWindowFixture.h"
#include "ModalAnswerer.h"
#include "Passwords.h"
#include "WindowDriver.h"
#include "desktop/CellField.h"
#include "desktop/frmMain.h"
#include "flow/ModeSelection.h"
#include "modPublic.h"
#include "progression/PassTable.h"

using namespace zentile;
using namespace zentile::test;
using namespace zentile::modPublic;

namespace {

// Plays stages in the real main window and checks what follows a clear or a typed password: the
// stage that starts, the modes that open, the messages and their order. init() and cleanup() open
// and close the window around each test, and the fixture supplies it as w, with answerer replying
// to the boxes. Board, stage id, colour count and turn count are globals, which the helpers here
// set directly and the tests read back. Answers must be queued before the password menu item is
// triggered, because the box is handled during the trigger.
const QList<Menu> kColourItems{Menu::mnu3_3_3c, Menu::mnu3_3_4c, Menu::mnu5_5_3c,
                               Menu::mnu5_5_4c, Menu::mnu7_7_3c, Menu::mnu7_7_4c};
// Runs parallel to kColourItems: the name at index i belongs to the menu item at index i, so both
// lists must be changed together.
const QStringList kColourItemNames{"3x3 3c", "3x3 4c", "5x5 3c", "5x5 4c", "7x7 3c", "7x7 4c"};

// The 3- and 4-colour items that are enabled, by name.
QStringList EnabledColourItems(const frmMain& w)
{
    QStringList names;
    // Names come out in table order, and the tests compare whole lists. An expected list must
    // therefore put "3x3 3c" before "3x3 4c".
    for (int i = 0; i < kColourItems.size(); ++i)
        if (w.IsMenuEnabled(kColourItems[i]))
            names << kColourItemNames[i];
    return names;
}

// Builds the message that announces a stage's password. The blanks around the arrows are
// full-width ones, and the tests compare the text character by character.
QString Pw(const char* stageId)
{
    return "パスワード　＞＞　" + PasswordFor(stageId);
}

// Starts a stage as the password box does, without touching the menu.
void StartStage(frmMain& w, const char* stageId)
{
    // The parse result is used without a check, so the id must be a valid one. "S321" stands for
    // size 3, 2 colours, stage 1.
    const StageRef stage = *StageRef::Parse(stageId);
    // Colour count and stage id are globals and are set before SetupBoard, which is given only the
    // window and the size.
    ColorCount = static_cast<int16_t>(stage.mode.colours);
    StageId = stageId;
    SetupBoard(w, static_cast<int16_t>(stage.mode.size));
}

// Arranges the board so that a click on its centre makes every cell 0.
void OneClickFromClear(int& centre)
{
    // The board sides are odd, so half the cell count, rounded down, is the middle cell: 4 of 9,
    // 12 of 25, 24 of 49.
    centre = CellCount / 2;
    for (int i = 0; i < CellCount; ++i)
        Cells[i].State = 0;
    // The centre and its four neighbours get the highest state, one step before the wrap to 0.
    // With 3 colours that is state 2; on a 5x5 board the cells are 12, 11, 13, 7 and 17. BoardSize
    // and ColorCount must already be set, so StartStage comes first.
    for (int i : {centre, centre - 1, centre + 1, centre - BoardSize, centre + BoardSize})
        Cells[i].State = static_cast<int16_t>(ColorCount - 1);
}

} // namespace

// QObject has to stay the first base class, as moc requires; the fixture follows as a protected
// base.
class tst_progression : public QObject, protected GameWindowFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void passwordTableHasItsForm();
    void clearMovesOn_data();
    void clearMovesOn();
    void clearWithUnloadableNextStage_data();
    void clearWithUnloadableNextStage();
    void passwordBox_data();
    void passwordBox();
    void clearBoardCode();
    void masterCodeLeavesARunningGameAlone();
    void stagePasswordEndsTheRunningGameFirst_data();
    void stagePasswordEndsTheRunningGameFirst();
};

// Qt Test calls this before each test function and also before each data row, so rows do not share
// a window.
void tst_progression::init()
{
    OpenGameWindow();
}

// Runs after each function and row, also when a failed check has left the test early.
void tst_progression::cleanup()
{
    CloseGameWindow();
}

// Walks through sizes, colour counts and stage numbers, including values outside the table, and
// checks that each password has four small letters, is unique and leads back to its stage.
void tst_progression::passwordTableHasItsForm()
{
    const QRegularExpression fourLetters("^[a-z]{4}$");
    QSet<QString> seen;
    int empty = 0;
    // The ranges reach beyond the valid ones on purpose: sizes 0 to 8, colours 0 to 5, numbers 0
    // to 10. Sizes such as 4 and number 10 must give an empty password.
    for (int size = 0; size <= 8; ++size) {
        for (int colours = 0; colours <= 5; ++colours) {
            for (int n = 0; n <= 10; ++n) {
                const StageRef stage{{size, colours}, n};
                const std::string_view text = PasswordOf(stage);
                // A string_view need not end in a zero byte, so its length is passed along.
                const QString pw = QString::fromLatin1(text.data(), int(text.size()));
                // Three sizes, three colour counts and nine stages make 81 entries inside the
                // table.
                const bool inTable = (size == 3 || size == 5 || size == 7) && colours >= 2 && colours <= 4 && n >= 1
                                     && n <= 9;
                const QString where = QString::fromStdString(stage.Id());
                // The first stage of each 2-colour set has no password although it belongs to the
                // table.
                if (!inTable || (colours == 2 && n == 1)) {
                    QVERIFY2(pw.isEmpty(), qPrintable(where));
                    // Adds 1 only for an empty entry inside the table; the stages outside it are
                    // not counted.
                    empty += inTable;
                    continue;
                }
                QVERIFY2(fourLetters.match(pw).hasMatch(), qPrintable(pw));
                // The password box finds the stage from its password.
                QVERIFY2(StageOfPassword(text) == stage, qPrintable(where));
                seen.insert(pw);
            }
        }
    }
    // Some stages have an empty password, so a lookup of empty text must not return one of them.
    QVERIFY(!StageOfPassword(""));
    // S321, S521 and S721, one for each size.
    QCOMPARE(empty, 3);
    // 81 entries less the 3 empty ones. Two stages with the same password would make the set
    // smaller.
    QCOMPARE(seen.size(), 78);
    seen.insert(QString::fromLatin1(MasterCode.data(), 4));
    seen.insert(QString::fromLatin1(ClearBoardCode.data(), 4));
    // The set grows by two only if the two special codes differ from each other and from every
    // stage password.
    QCOMPARE(seen.size(), 80);
    QVERIFY(fourLetters.match(QString::fromLatin1(MasterCode.data(), int(MasterCode.size()))).hasMatch());
    QVERIFY(fourLetters.match(QString::fromLatin1(ClearBoardCode.data(), int(ClearBoardCode.size()))).hasMatch());
}

// Each row names a stage to clear and the state expected afterwards. There are three outcomes: the
// next stage of the set starts, a finished 2- or 3-colour set returns to the title with the next
// mode opened, or a 4-colour clear ends the game and opens all modes.
void tst_progression::clearMovesOn_data()
{
    QTest::addColumn<QString>("cleared");
    QTest::addColumn<QString>("stageId"); // StageId afterwards
    // While a board stands the panel shows the full id, such as "S322". After the game has ended
    // it shows just the number, "10" for S3210.
    QTest::addColumn<QString>("panel1");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("enabled"); // 3- and 4-colour items afterwards
    QTest::addColumn<bool>("titleRunning");
    QTest::addColumn<bool>("boardStands");

    const QString clear = "ステージクリア";
    // The heading and the password line follow each other without a separator, as they are
    // expected in one message.
    const QString master = "ZentileMasterパスワード　＞＞　" + QString::fromLatin1(MasterCode.data(), 4);
    const QString notice = "このパスワードを作者にメールでお送り頂ければＺＴマスターとして認定されます。";
    QTest::newRow("S321: next stage") << "S321"
                                      << "S322"
                                      << "S322" << QStringList{clear, Pw("S322")} << QStringList{} << false << true;
    QTest::newRow("S538: last stage but one")
        << "S538"
        << "S539"
        << "S539" << QStringList{clear, Pw("S539")} << QStringList{} << false << true;
    QTest::newRow("S732") << "S732"
                          << "S733"
                          << "S733" << QStringList{clear, Pw("S733")} << QStringList{} << false << true;
    // After stage 9 the number still moves on to 10, but the password shown is that of stage 1
    // with one more colour, S331, and the 3-colour item of the same size is enabled.
    QTest::newRow("S329: 2-colour set finished")
        << "S329"
        << "S3210"
        << "10" << QStringList{clear, Pw("S331"), "GAME CLEAR"} << QStringList{"3x3 3c"} << true << false;
    QTest::newRow("S739: 3-colour set finished")
        << "S739"
        << "S7310"
        << "10" << QStringList{clear, Pw("S741"), "GAME CLEAR"} << QStringList{"7x7 4c"} << true << false;
    // No further stage is played after a 4-colour clear, even from stage 1. The title is shown,
    // yet its timer is expected to stand still, unlike after a finished 2- or 3-colour set.
    QTest::newRow("S541: any 4-colour stage")
        << "S541"
        << "S542"
        << "2" << QStringList{clear, master, notice} << kColourItemNames << false << false;
    QTest::newRow("S749") << "S749"
                          << "S7410"
                          << "10" << QStringList{clear, master, notice} << kColourItemNames << false << false;
}

void tst_progression::clearMovesOn()
{
    QFETCH(QString, cleared);
    QFETCH(QString, stageId);
    QFETCH(QString, panel1);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, enabled);
    QFETCH(bool, titleRunning);
    QFETCH(bool, boardStands);

    // The temporary byte array lives until the call returns, by which time the id has been stored
    // in StageId.
    StartStage(*w, cleared.toLatin1().constData());
    int centre = 0;
    OneClickFromClear(centre);
    // The password of a new stage is shown over that stage's board.
    int buttonsBehindPassword = -1;
    // Must be set before the click, because the messages appear while the click is being handled.
    // The start value -1 would remain if no text beginning with the password heading came up; the
    // master message begins differently and does not count.
    answerer->onModal = [&](const QString& text) {
        if (text.startsWith("パスワード"))
            buttonsBehindPassword = w->CellButtonCount();
    };
    ClickCell(*w, centre);

    QCOMPARE(answerer->messages, messages);
    for (const QString& title : answerer->messageTitles)
        QCOMPARE(title, QString("Zentile"));
    QCOMPARE(QString::fromStdString(StageId), stageId);
    QCOMPARE(StatusText(*w, 1), panel1);
    // The turn count is 1 after the clear in every row, while panel 2 shows it only when a board
    // stands.
    QCOMPARE(TurnCount, int16_t(1));
    QCOMPARE(EnabledColourItems(*w), enabled);
    QCOMPARE(w->TimerObject(Timer::tmrTitle)->isActive(), titleRunning);
    QVERIFY(!w->TimerObject(Timer::tmrOpening)->isActive());
    QCOMPARE(w->MenuAction(Menu::mnuStop)->isEnabled(), boardStands);
    QCOMPARE(w->ScreenWidget(Screen::picField)->isVisible(), boardStands);
    QCOMPARE(w->ScreenWidget(Screen::fraTitle)->isVisible(), !boardStands);
    if (boardStands) {
        QCOMPARE(int(w->CellButtonCount()), int(CellCount));
        // The count taken while the password message was up equals the new board's cell count, so
        // the board was built before the message.
        QCOMPARE(buttonsBehindPassword, int(CellCount));
        QCOMPARE(StatusText(*w, 2), QString("1ターン"));
    } else {
        // One cell button is kept between games; it is not the sign of a board.
        QCOMPARE(w->CellButtonCount(), int16_t(1));
        QCOMPARE(StatusText(*w, 2), QString());
    }
}

// Two ways for the next stage to fail, each with the part of the error text that names its reason.
void tst_progression::clearWithUnloadableNextStage_data()
{
    QTest::addColumn<bool>("removeFile");
    QTest::addColumn<QString>("reason");
    QTest::newRow("next stage broken") << false << "値がありません";
    QTest::newRow("data file gone") << true << "見つかりません";
}

// The next stage's password comes first, then the message that the stage
// cannot be loaded, and that message is the last: the window is back at the
// title. Once the file is mended, the password opens that stage.
void tst_progression::clearWithUnloadableNextStage()
{
    QFETCH(bool, removeFile);
    QFETCH(QString, reason);
    // S321 is complete, but the second row of S322 has two values instead of three. The first
    // stage can be played and the failure comes only when the game moves on.
    WriteDataFile(DataLines({"S321", "1#0#1", "0#1#0", "1#0#1", "S322", "0#1#0", "1#1", "0#1#0"}));
    StartStage(*w, "S321");
    // The file is removed only after S321 has been started, so the start itself still finds it.
    if (removeFile)
        RemoveDataFile();
    int centre = 0;
    OneClickFromClear(centre);
    ClickCell(*w, centre);

    QCOMPARE(answerer->messages.size(), 3);
    QCOMPARE(answerer->messages[0], QString("ステージクリア"));
    QCOMPARE(answerer->messages[1], Pw("S322"));
    const QString error = answerer->messages[2];
    for (const QString& part : {QString("S322"), reason, QString("タイトル画面に戻ります")})
        QVERIFY2(error.contains(part), qPrintable(error));
    // The helper returns a description of what is wrong, and an empty text means that nothing is.
    // The same holds for PlayingProblem below.
    const QString between = BetweenGamesProblem(*w);
    QVERIFY2(between.isEmpty(), qPrintable(between));
    // The id has already moved on to the stage that could not be loaded.
    QCOMPARE(QString::fromStdString(StageId), QString("S322"));

    UseShippedDataFile();
    answerer->QueueInput(PasswordFor("S322"));
    w->MenuAction(Menu::mnuPass)->trigger();
    // Still the three messages from before: opening the stage by password adds none.
    QCOMPARE(answerer->messages.size(), 3);
    QCOMPARE(StatusText(*w, 1), QString("S322"));
    const QString playing = PlayingProblem(*w);
    QVERIFY2(playing.isEmpty(), qPrintable(playing));
}

// Rows for stage passwords, for input that must have no effect and for the two special codes. An
// empty stageId means that no game may start.
void tst_progression::passwordBox_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stageId"); // the stage started, "" for none
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<QStringList>("messages");

    const QString p524 = PasswordFor("S524");
    const QString p547 = PasswordFor("S547");
    const QString p733 = PasswordFor("S733");
    const QString p341 = PasswordFor("S341");
    QTest::newRow("2-colour password") << false << p524 << "S524" << QStringList{} << QStringList{};
    QTest::newRow("3-colour password") << false << p733 << "S733" << QStringList{"7x7 3c"} << QStringList{};
    // A 4-colour password enables the 3-colour item of the same size as well, but nothing for
    // other sizes.
    QTest::newRow("4-colour password opens both items of its size")
        << false << p547 << "S547" << QStringList{"5x5 3c", "5x5 4c"} << QStringList{};
    QTest::newRow("4-colour stage 1") << false << p341 << "S341" << QStringList{"3x3 3c", "3x3 4c"} << QStringList{};
    // The comparison is exact: capitals, or a blank before or after an otherwise right password,
    // open nothing.
    QTest::newRow("capitals") << false << p524.toUpper() << "" << QStringList{} << QStringList{};
    QTest::newRow("leading blank") << false << " " + p524 << "" << QStringList{} << QStringList{};
    QTest::newRow("trailing blank") << false << p524 + " "
                                    << "" << QStringList{} << QStringList{};
    QTest::newRow("empty") << false << ""
                           << "" << QStringList{} << QStringList{};
    QTest::newRow("cancel") << true << ""
                            << "" << QStringList{} << QStringList{};
    // This word has the form of a password but belongs to no stage, and no message is expected for
    // it.
    QTest::newRow("unknown word") << false << "abcd"
                                  << "" << QStringList{} << QStringList{};
    QTest::newRow("master code") << false << QString::fromLatin1(MasterCode.data(), 4) << "" << kColourItemNames
                                 << QStringList{"全てのモードでプレイ出来ます。"};
    QTest::newRow("clear-board code before any game")
        << false << QString::fromLatin1(ClearBoardCode.data(), 4) << "" << QStringList{} << QStringList{};
}

void tst_progression::passwordBox()
{
    QFETCH(bool, cancel);
    QFETCH(QString, typed);
    QFETCH(QString, stageId);
    QFETCH(QStringList, enabled);
    QFETCH(QStringList, messages);

    // The answer is queued first because the trigger below returns only after the box has been
    // dealt with.
    if (cancel)
        answerer->QueueCancel();
    else
        answerer->QueueInput(typed);
    w->MenuAction(Menu::mnuPass)->trigger();

    QCOMPARE(answerer->prompts, QStringList{"Please Input Password!!"});
    QCOMPARE(answerer->promptTitles, QStringList{"Zentile"});
    QCOMPARE(answerer->messages, messages);
    QCOMPARE(EnabledColourItems(*w), enabled);
    // Without a stage the window must be as before: no stage id, the single kept button and the
    // title timer running.
    if (stageId.isEmpty()) {
        QCOMPARE(QString::fromStdString(StageId), QString());
        QCOMPARE(w->CellButtonCount(), int16_t(1));
        QVERIFY(w->TimerObject(Timer::tmrTitle)->isActive()); // the attract loop goes on
        return;
    }
    // Size and colour count are read from the id: "S547" gives 5 and 4, and so 25 buttons.
    const int size = stageId[1].digitValue();
    QCOMPARE(QString::fromStdString(StageId), stageId);
    QCOMPARE(int(ColorCount), stageId[2].digitValue());
    QCOMPARE(int(BoardSize), size);
    QCOMPARE(int(w->CellButtonCount()), size * size);
    QCOMPARE(StatusText(*w, 1), stageId);
    QCOMPARE(StatusText(*w, 2), QString("1ターン"));
    QVERIFY(!w->TimerObject(Timer::tmrTitle)->isActive());
}

// Enters the clear-board code during a game and again after it. In the game it sets every state to
// 0 and repaints the cells, but neither counts as a turn nor starts the messages of a clear.
void tst_progression::clearBoardCode()
{
    StartStage(*w, "S531");
    ClickCell(*w, 12);
    QCOMPARE(StatusText(*w, 2), QString("2ターン"));

    answerer->QueueInput(QString::fromLatin1(ClearBoardCode.data(), 4));
    w->MenuAction(Menu::mnuPass)->trigger();

    // The palette's button colour is what a cell in state 0 is painted with.
    const QColor face = QApplication::palette().color(QPalette::Button);
    for (int i = 0; i < 25; ++i) {
        QCOMPARE(Cells[i].State, int16_t(0));
        QCOMPARE(ButtonColour(*w, i), face);
    }
    QCOMPARE(StatusText(*w, 2), QString("2ターン"));
    QCOMPARE(TurnCount, int16_t(2));
    // All cells are 0 now, yet no clear message may have come up.
    QVERIFY(answerer->messages.isEmpty());
    QCOMPARE(w->CellButtonCount(), int16_t(25));

    // After the game the code only resets the states; no button is painted.
    w->MenuAction(Menu::mnuStop)->trigger();
    answerer->QueueInput(QString::fromLatin1(ClearBoardCode.data(), 4));
    w->MenuAction(Menu::mnuPass)->trigger();
    QCOMPARE(w->CellButtonCount(), int16_t(1));
    // The one button left after the game must stay hidden when the code is entered.
    QVERIFY(CellButton(*w, 0)->isHidden());
    QVERIFY(answerer->messages.isEmpty());
}

void tst_progression::masterCodeLeavesARunningGameAlone()
{
    StartStage(*w, "S721");
    ClickCell(*w, 0);
    // Taken after the click, so it holds a board that differs from the one at the start.
    const QString board = BoardText();
    // The second entry, with all modes already open, must show the same message again and change
    // nothing else.
    for (int round = 0; round < 2; ++round) {
        answerer->QueueInput(QString::fromLatin1(MasterCode.data(), 4));
        w->MenuAction(Menu::mnuPass)->trigger();
    }
    QCOMPARE(answerer->messages, QStringList(2, "全てのモードでプレイ出来ます。"));
    QCOMPARE(EnabledColourItems(*w), kColourItemNames);
    QCOMPARE(BoardText(), board);
    QCOMPARE(StatusText(*w, 2), QString("2ターン"));
    QCOMPARE(w->CellButtonCount(), int16_t(49));
    QVERIFY(w->MenuAction(Menu::mnuStop)->isEnabled());
}

// The rows go from a larger board to a smaller one, from a smaller to a larger, and between two
// stages of one mode.
void tst_progression::stagePasswordEndsTheRunningGameFirst_data()
{
    QTest::addColumn<QString>("running");
    QTest::addColumn<QString>("stageId");
    QTest::newRow("7x7 running, 3x3 password") << "S741"
                                               << "S335";
    QTest::newRow("3x3 running, 7x7 password") << "S321"
                                               << "S722";
    QTest::newRow("same mode, other stage") << "S531"
                                            << "S539";
}

void tst_progression::stagePasswordEndsTheRunningGameFirst()
{
    QFETCH(QString, running);
    QFETCH(QString, stageId);
    const int boardSize = stageId[1].digitValue();
    // Holds just the three stages that are running in the rows. The stages opened by password,
    // S335, S722 and S539, are left out, so no start states from the file can hide leftovers of
    // the old game.
    WriteDataFile(DataLines({"S741", "1#1#1#1#1#1#1", "2#2#2#2#2#2#2", "3#3#3#3#3#3#3", "1#1#1#1#1#1#1",
                             "2#2#2#2#2#2#2", "3#3#3#3#3#3#3", "1#1#1#1#1#1#1", "S321", "1#0#1", "0#1#0", "1#0#1",
                             "S531", "1#1#1#1#1", "2#2#2#2#2", "1#1#1#1#1", "2#2#2#2#2", "1#1#1#1#1"}));
    StartStage(*w, running.toLatin1().constData());
    // Guarded pointers turn null when a button is destroyed, which is how the test sees that the
    // old board is gone.
    QList<QPointer<QPushButton>> oldButtons;
    // Starts at 1 because button 0 is the one that stays between games.
    for (int i = 1; i < w->CellButtonCount(); ++i)
        oldButtons << CellButton(*w, i);

    answerer->QueueInput(PasswordFor(stageId.toStdString()));
    w->MenuAction(Menu::mnuPass)->trigger();

    QCOMPARE(QString::fromStdString(StageId), stageId);
    QCOMPARE(int(w->CellButtonCount()), boardSize * boardSize);
    // Deletions may still be pending at this point, so they are carried out before the pointers
    // are checked.
    FlushDeletions();
    for (const auto& old : oldButtons)
        QVERIFY(old.isNull());
    // The new stage is absent from this file: its board starts from the clean table.
    for (int i = 0; i < kCellTableSize; ++i) {
        QCOMPARE(Cells[i].State, int16_t(0));
        // Inner cells have neighbours on all four sides. On a 3x3 board that is cell 4 alone, on
        // 5x5 the cells 6 to 8, 11 to 13 and 16 to 18. Only the cells on the rim carry an edge
        // text; inner cells and table entries beyond the board have none, so a larger old board
        // leaves no trace.
        const bool inner = i < boardSize * boardSize && i / boardSize > 0 && i / boardSize < boardSize - 1
                           && i % boardSize > 0 && i % boardSize < boardSize - 1;
        if (inner || i >= boardSize * boardSize)
            QCOMPARE(Cells[i].Edge, std::string());
        else
            QVERIFY(!Cells[i].Edge.empty());
    }
    // Each cell takes 33 pixels, so the field is 99 pixels wide for 3x3 and 231 for 7x7.
    QCOMPARE(w->Field()->size(), QSize(33 * boardSize, 33 * boardSize));
    QCOMPARE(StatusText(*w, 1), stageId);
    QVERIFY(w->MenuAction(Menu::mnuStop)->isEnabled());
}

QTEST_MAIN(tst_progression)
#include "tst_progression.moc"

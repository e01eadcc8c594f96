// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

// The main window's shared handlers as any front end drives them: against a
// recording window without a toolkit, the order of the operations each event
// causes, the menus, the single version dialog, the keyboard focus and the
// stage file the front end supplies.
#include <QtTest>

#include "RecordingWindow.h"
#include "flow/AttractLoop.h"
#include "flow/Focus.h"
#include "flow/ModeSelection.h"
#include "handlers/Click.h"
#include "handlers/Form.h"
#include "handlers/Menus.h"
#include "modPublic.h"

using namespace zentile;
using namespace zentile::test;

namespace {

// Converts each line with fromStdString, which reads the bytes as UTF-8, so logs can be compared
// as QStringLists and QtTest prints the entries that differ.
QStringList Texts(const std::vector<std::string>& lines)
{
    QStringList texts;
    for (const std::string& line : lines)
        texts << QString::fromStdString(line);
    return texts;
}

// The operations of the log that show something or read the file, in order.
QStringList Effects(RecordingWindow& w)
{
    QStringList effects;
    for (const QString& line : Texts(w.TakeLog())) {
        if (!line.startsWith("FocusCell") && !line.startsWith("FocusWindow"))
            effects << line;
    }
    return effects;
}

// Two stages of 3×3 with 2 colours; clicking the centre clears the first.
const char* const kTwoStages = "S321\r\n0#1#0\r\n1#1#1\r\n0#1#0\r\nS322\r\n1#0#1\r\n0#0#0\r\n1#0#1\r\n";

// A read that succeeded: the second member of FileText is the error, left empty. The failure cases
// fill in dataFile by hand instead.
DataFileRead FileWith(const std::string& text)
{
    return {"site/Zentile.dat", FileText{text, std::nullopt}};
}

// Compared as a whole list, so the order counts as well as the content. The first picture is
// prepared last, after the title has gone and its timer has stopped.
const QStringList kToOpening = {
    "SetVisible fraOpening 1",    "SetTimerRunning tmrOpening 1", "SetVisible fraTitle 0",
    "SetTimerRunning tmrTitle 0", "PrepareOpeningPicture 0",
};
// Expected both when the slideshow runs out and when a click on the picture ends it.
const QStringList kBackToTitle = {
    "SetTimerRunning tmrOpening 0",
    "SetVisible fraOpening 0",
    "SetVisible fraTitle 1",
    "SetTimerRunning tmrTitle 1",
};

} // namespace

// QtTest calls the private slots in the order declared and pairs a slot with the one of the same
// name plus _data, which supplies its rows. The class sits in a .cpp file, so the moc output has
// to be included at the end.
class tst_handlers : public QObject {
    Q_OBJECT
private slots:
    void init();

    void startsOnTheRunningTitleWithStartMenus();
    void attractLoopRunsItsCycle();
    void clickOnThePictureEndsTheSlideshow();
    void menuItemsReachTheirHandlers();
    void disabledItemsDoNothing();
    void versionDialogOnlyOnce();
    void focusStaysWithTheBoard();
    void cellBeside_data();
    void cellBeside();
    void stageFileComesFromTheFrontEnd_data();
    void stageFileComesFromTheFrontEnd();
    void stageFileIsReadAtEveryStart();
};

// QtTest runs this before each test function and before each data row. The game state is global,
// so without it a board size or stage left by one test would reach the next.
void tst_handlers::init()
{
    modPublic::ResetToProgramStart();
}

void tst_handlers::startsOnTheRunningTitleWithStartMenus()
{
    // Values other than zero, so that the checks below prove Form_Load resets both counters
    // itself.
    attract::TitleTick = 3;
    attract::OpeningFrame = 5;
    RecordingWindow w;
    Form_Load(w);
    QCOMPARE(attract::TitleTick, int16_t(0));
    QCOMPARE(attract::OpeningFrame, int16_t(0));
    QCOMPARE(w.shown, std::set<Screen>{Screen::fraTitle});
    QCOMPARE(w.running, std::set<Timer>{Timer::tmrTitle});
    // Only the modes with 2 colours can be chosen at the start; the others begin disabled.
    for (const Mode& mode : kModes)
        QCOMPARE(w.IsMenuEnabled(mode.item), mode.colours == 2);
    QVERIFY(w.IsMenuEnabled(Menu::mnuStart));
    QVERIFY(!w.IsMenuEnabled(Menu::mnuStop));
    QVERIFY(w.IsMenuEnabled(Menu::mnuPass));
    QVERIFY(w.IsMenuEnabled(Menu::mnuVer));

    Form_Unload(w);
    QVERIFY(w.running.empty());
}

void tst_handlers::attractLoopRunsItsCycle()
{
    RecordingWindow w;
    Form_Load(w);
    w.TakeLog();
    // Two rounds, so that a counter or timer not put back at the end of the first shows up in the
    // second.
    for (int cycle = 0; cycle < 2; ++cycle) {
        for (int tick = 1; tick <= kTitleCountedTicks; ++tick) {
            tmrTitle_Timer(w);
            QCOMPARE(attract::TitleTick, int16_t(tick));
            QCOMPARE(Effects(w), QStringList());
        }
        // The counted ticks only raise TitleTick; the switch comes on the one after them. With
        // seven counted ticks, the eighth opens the slideshow and sets the counter back to 0.
        tmrTitle_Timer(w);
        QCOMPARE(Effects(w), kToOpening);
        QCOMPARE(attract::TitleTick, int16_t(0));

        // Each tick shows its picture and readies the next one.
        for (int picture = 0; picture < kOpeningFrames; ++picture) {
            tmrOpening_Timer(w);
            QStringList expected{QStringLiteral("ShowOpeningPicture %1").arg(picture)};
            // The last picture has no successor, so its tick prepares nothing.
            if (picture + 1 < kOpeningFrames)
                expected << QStringLiteral("PrepareOpeningPicture %1").arg(picture + 1);
            QCOMPARE(Effects(w), expected);
            QCOMPARE(attract::OpeningFrame, int16_t(picture + 1));
            QCOMPARE(attract::TitleTick, int16_t(0));
        }
        // OpeningFrame now equals kOpeningFrames, so this extra tick shows no picture and goes
        // back to the title. The last picture thus stays up for a full timer interval.
        tmrOpening_Timer(w);
        QCOMPARE(Effects(w), kBackToTitle);
        QCOMPARE(attract::OpeningFrame, int16_t(0));
        QCOMPARE(w.shown, std::set<Screen>{Screen::fraTitle});
        QCOMPARE(w.running, std::set<Timer>{Timer::tmrTitle});
    }
}

void tst_handlers::clickOnThePictureEndsTheSlideshow()
{
    RecordingWindow w;
    Form_Load(w);
    // The loop includes its upper bound: the counted ticks plus the one that opens the slideshow.
    // The three ticks after it show pictures 0, 1 and 2, which is why shownPicture is 2 below.
    for (int i = 0; i <= kTitleCountedTicks; ++i)
        tmrTitle_Timer(w);
    for (int i = 0; i < 3; ++i)
        tmrOpening_Timer(w);
    w.TakeLog();

    imgOpening_Click(w);
    QCOMPARE(Effects(w), kBackToTitle);
    QCOMPARE(attract::OpeningFrame, int16_t(0));
    QCOMPARE(attract::TitleTick, int16_t(0));
    QCOMPARE(w.shownPicture, 2); // kept until the next slideshow's first tick

    // The next title phase lasts its full seven ticks; the slideshow starts over.
    for (int i = 0; i < kTitleCountedTicks; ++i)
        tmrTitle_Timer(w);
    QVERIFY(w.shown.count(Screen::fraTitle));
    // This tick switches to the slideshow but shows nothing yet; picture 0 appears on the next
    // tick, of the other timer.
    tmrTitle_Timer(w);
    tmrOpening_Timer(w);
    QCOMPARE(w.shownPicture, 0);
}

void tst_handlers::menuItemsReachTheirHandlers()
{
    RecordingWindow w;
    w.dataFile = FileWith(kTwoStages);
    Form_Load(w);
    // Moves TitleTick to 1, so that the check for 0 after the stage starts means something.
    tmrTitle_Timer(w);
    w.TakeLog();

    MenuItem_Click(w, Menu::mnu3_3_2c);
    QVERIFY(Effects(w).contains("ReadDataFile"));
    QCOMPARE(w.status[1], std::string("S321"));
    QCOMPARE(w.shown, std::set<Screen>{Screen::picField});
    QVERIFY(w.running.empty());
    QCOMPARE(attract::TitleTick, int16_t(0));
    QCOMPARE(w.CellButtonCount(), int16_t(9));
    QVERIFY(!w.IsMenuEnabled(Menu::mnuStart));

    MenuItem_Click(w, Menu::mnuStop);
    QCOMPARE(w.shown, std::set<Screen>{Screen::fraTitle});
    QVERIFY(w.running.empty()); // the title screen stays still
    // Stopping takes the 9 cell buttons of the 3×3 board down to 1, not to 0.
    QCOMPARE(w.CellButtonCount(), int16_t(1));
    QVERIFY(w.IsMenuEnabled(Menu::mnuStart));

    w.TakeLog();
    w.replies = {"S3"}; // no password
    MenuItem_Click(w, Menu::mnuPass);
    // The reply is taken without any message or change of screen: asking is the only effect.
    QCOMPARE(Effects(w), QStringList{"AskText Please Input Password!!"});

    MenuItem_Click(w, Menu::mnuVer);
    // The parentheses are needed: the preprocessor would otherwise split the braced list at its
    // comma and pass QCOMPARE too many arguments.
    QCOMPARE(Effects(w), (QStringList{"CreateVersionDialog", "ShowVersionDialog"}));
    QVERIFY(w.messages.empty());
}

void tst_handlers::disabledItemsDoNothing()
{
    RecordingWindow w;
    w.dataFile = FileWith(kTwoStages);
    w.replies = {"zent"};
    // Form_Load is not called, and each item is disabled just before its click, so the result does
    // not depend on which menus a screen enables.
    std::vector<Menu> items{Menu::mnuStart, Menu::mnuStop, Menu::mnuPass, Menu::mnuVer};
    for (const Mode& mode : kModes)
        items.push_back(mode.item);
    for (Menu item : items) {
        w.SetMenuEnabled(item, false);
        MenuItem_Click(w, item);
    }
    QCOMPARE(Effects(w), QStringList());
    QVERIFY(w.messages.empty());
    // The queued reply is still there, so the password box was never opened.
    QCOMPARE(w.replies.size(), std::size_t(1));
    QVERIFY(modPublic::StageId.empty());
}

void tst_handlers::versionDialogOnlyOnce()
{
    RecordingWindow w;
    Form_Load(w);
    w.TakeLog();
    mnuVer_Click(w);
    mnuVer_Click(w);
    QCOMPARE(Effects(w), (QStringList{"CreateVersionDialog", "ShowVersionDialog", "ShowVersionDialog"}));

    // Closed by the player, it is made anew.
    w.versionDialogOpen = false;
    mnuVer_Click(w);
    QCOMPARE(Effects(w), (QStringList{"CreateVersionDialog", "ShowVersionDialog"}));
}

void tst_handlers::focusStaysWithTheBoard()
{
    RecordingWindow w;
    w.dataFile = FileWith(kTwoStages);
    Form_Load(w);
    w.TakeLog();

    // A box without a board leaves the focus alone.
    MenuItem_Click(w, Menu::mnuPass);
    // Compares the raw log rather than Effects, which would hide an unwanted FocusCell line.
    QCOMPARE(w.log, std::vector<std::string>{"AskText Please Input Password!!"});
    QVERIFY(!w.focusedCell);

    // A stage starts on its first cell; a box keeps the cell the player is on.
    MenuItem_Click(w, Menu::mnu3_3_2c);
    QCOMPARE(w.focusedCell, std::optional<int16_t>(0));
    w.FocusCell(5);
    // Drops the FocusCell 5 just logged by the test itself, so the one expected below can only
    // come from the handler giving the focus back after the box.
    w.TakeLog();
    MenuItem_Click(w, Menu::mnuPass);
    QCOMPARE(Texts(w.TakeLog()), (QStringList{"AskText Please Input Password!!", "FocusCell 5"}));
    QCOMPARE(w.focusedCell, std::optional<int16_t>(5));

    // A clear tears the board down and builds the next: its first cell has the focus.
    w.FocusCell(4);
    // S321 has its ones at cells 1, 3, 4, 5 and 7, the centre and its four neighbours, so this
    // single click clears it and S322 follows. The focus moves from 4 to 0 because the board is
    // new.
    cmdButton_Click(w, 4);
    QCOMPARE(w.messages.front(), std::string("ステージクリア"));
    QCOMPARE(w.status[1], std::string("S322"));
    QCOMPARE(w.focusedCell, std::optional<int16_t>(0));

    // When the board goes, the window takes the keyboard.
    w.FocusCell(8);
    MenuItem_Click(w, Menu::mnuStop);
    QVERIFY(!w.focusedCell);
    QVERIFY(w.windowHasFocus);
}

// Cells are numbered row by row from 0, so index = row * size + column. On 7×7, cell 10 is row 1,
// column 3, and one row down is 10 + 7 = 17. The wrap rows matter because plain arithmetic would
// accept them: on 3×3, 2 + 1 = 3 is a valid index but lies in the next row.
void tst_handlers::cellBeside_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("beside"); // -1: past the edge
    QTest::newRow("3x3 centre right") << 3 << 4 << 1 << 0 << 5;
    QTest::newRow("3x3 centre up") << 3 << 4 << 0 << -1 << 1;
    QTest::newRow("3x3 top left, left") << 3 << 0 << -1 << 0 << -1;
    QTest::newRow("3x3 top left, up") << 3 << 0 << 0 << -1 << -1;
    QTest::newRow("3x3 row end does not wrap") << 3 << 2 << 1 << 0 << -1;
    QTest::newRow("3x3 row start does not wrap") << 3 << 3 << -1 << 0 << -1;
    QTest::newRow("3x3 bottom right, down") << 3 << 8 << 0 << 1 << -1;
    QTest::newRow("7x7 down a row") << 7 << 10 << 0 << 1 << 17;
    QTest::newRow("7x7 last row, left") << 7 << 48 << -1 << 0 << 47;
    QTest::newRow("7x7 last cell, right") << 7 << 48 << 1 << 0 << -1;
}

void tst_handlers::cellBeside()
{
    QFETCH(int, size);
    QFETCH(int, index);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, beside);
    // CellBeside gets no size argument, so the board's dimensions are set in the shared state
    // first. CellCount must stay the square of BoardSize.
    modPublic::BoardSize = static_cast<int16_t>(size);
    modPublic::CellCount = static_cast<int16_t>(size * size);
    const std::optional<int16_t> found = CellBeside(static_cast<int16_t>(index), columns, rows);
    // No real cell has index -1, so it can stand for an empty result in the table.
    QCOMPARE(found.value_or(-1), beside);
}

void tst_handlers::stageFileComesFromTheFrontEnd_data()
{
    using Kind = FileReadError::Kind;
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("error"); // a FileReadError kind, -1 for none
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << QByteArray() << int(Kind::Missing) << "ステージデータファイルが見つかりません。";
    QTest::newRow("unreadable") << QByteArray() << int(Kind::ReadFailed) << "ステージデータファイルを読み込めません。";
    // Running out of memory gives the player the same text as a failed read; only a missing file
    // has its own.
    QTest::newRow("too large") << QByteArray() << int(Kind::OutOfMemory) << "ステージデータファイルを読み込めません。";
    QTest::newRow("broken row") << QByteArray("S321\r\n0#1\r\n") << -1 << "行: 2";
}

void tst_handlers::stageFileComesFromTheFrontEnd()
{
    QFETCH(QByteArray, text);
    QFETCH(int, error);
    QFETCH(QString, message);
    RecordingWindow w;
    w.dataFile.name = "site/Zentile.dat";
    w.dataFile.content.text = text.toStdString();
    // For -1 the error stays unset and the text goes on to be parsed.
    if (error >= 0)
        w.dataFile.content.error = FileReadError{static_cast<FileReadError::Kind>(error)};
    Form_Load(w);

    MenuItem_Click(w, Menu::mnu3_3_2c);
    QCOMPARE(w.messages.size(), std::size_t(1));
    const QString shown = QString::fromStdString(w.messages.front());
    QVERIFY2(shown.contains(message), qPrintable(shown));
    // The name appears just as the front end supplied it, folder included, followed by the stage
    // that was being started.
    QVERIFY2(shown.contains("ファイル: site/Zentile.dat\nステージ: S321"), qPrintable(shown));
    QVERIFY(shown.endsWith("タイトル画面に戻ります。"));
    // Back on the still title screen.
    QCOMPARE(w.shown, std::set<Screen>{Screen::fraTitle});
    QVERIFY(w.running.empty());
    QVERIFY(w.IsMenuEnabled(Menu::mnuStart));
}

void tst_handlers::stageFileIsReadAtEveryStart()
{
    RecordingWindow w;
    w.dataFile = FileWith(kTwoStages);
    Form_Load(w);
    MenuItem_Click(w, Menu::mnu3_3_2c);
    // Cell 1 is the one that tells the two files apart: 1 in the first, 0 in the second. Cell 5 is
    // 1 in both, so it alone would not show a new read.
    QCOMPARE(modPublic::Cells[1].State, int16_t(1));
    MenuItem_Click(w, Menu::mnuStop);

    // The file changed on the server: the next start plays the new stage.
    w.dataFile = FileWith("S321\r\n0#0#0\r\n0#0#1\r\n0#0#0\r\n");
    MenuItem_Click(w, Menu::mnu3_3_2c);
    QCOMPARE(modPublic::Cells[1].State, int16_t(0));
    QCOMPARE(modPublic::Cells[5].State, int16_t(1));
    QVERIFY(w.messages.empty());
}

// Creates no application object and runs no event loop, so no real timer can fire: the tests call
// the timer handlers themselves, one tick at a time.
QTEST_APPLESS_MAIN(tst_handlers)
#include "tst_handlers.moc"

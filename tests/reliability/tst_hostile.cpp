// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

// Hostile input through the real main window: broken, strange and huge stage
// data files, a data file that changes between games, and hostile texts in
// the password box. Each either gives the designed board or a clear message
// and the title screen, and the next game starts cleanly after it.
#include <QtTest>

#include <QAction>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>

#include <string_view>

#include "DataFileFixture.h"
#include "GameInvariants.h"
#include "GameWindowFixture.h"
#include "ModalAnswerer.h"
#include "Passwords.h"
#include "SharedCases.h"
#include "UnreadableFiles.h"
#include "WindowDriver.h"
#include "desktop/frmMain.h"
#include "flow/ModeSelection.h"
#include "modPublic.h"
#include "stages/StageReader.h"

using namespace zentile;
using namespace zentile::test;
using namespace zentile::modPublic;

namespace {

// How the data file is laid down for a row.
enum class Layout {
    Bytes,      // a regular file with the row's bytes
    Missing,    // no file
    NamedPipe,  // a FIFO with no writer
    Huge,       // 50 MB: the row's bytes follow 50 MB of other stages
    HugeNumber, // the row's bytes, then a 50 MB run of digits
};

constexpr qint64 kHugeSize = 50 * 1024 * 1024;

// Fills the data file with 50 MB of well-formed blocks of stages the game
// never asks for, then appends tail.
void WriteHugeOtherStages(const QByteArray& tail)
{
    QFile file(DataFileOnDisk());
    QVERIFY(file.open(QIODevice::WriteOnly));
    QByteArray chunk;
    for (int i = 0; chunk.size() < 1024 * 1024; ++i)
        chunk += "S99" + QByteArray::number(i % 10) + "\r\n0#1#0#1#0#1#0\r\n1#0#1#0#1#0#1\r\n// filler\r\n";
    for (qint64 written = 0; written < kHugeSize; written += chunk.size())
        QCOMPARE(file.write(chunk), qint64(chunk.size()));
    QCOMPARE(file.write(tail), qint64(tail.size()));
}

void WriteHugeNumber(const QByteArray& head)
{
    QFile file(DataFileOnDisk());
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(head), qint64(head.size()));
    const QByteArray digits(1024 * 1024, '7');
    for (qint64 written = 0; written < kHugeSize; written += digits.size())
        QCOMPARE(file.write(digits), qint64(digits.size()));
}

void LayDataFile(Layout layout, const QByteArray& bytes)
{
    RemoveDataFile();
    switch (layout) {
    case Layout::Bytes:
        WriteDataFile(bytes);
        break;
    case Layout::Missing:
        break;
    case Layout::NamedPipe:
        LayUnreadableFile(Unreadable::NamedPipe, DataFileOnDisk());
        break;
    case Layout::Huge:
        WriteHugeOtherStages(bytes);
        break;
    case Layout::HugeNumber:
        WriteHugeNumber(bytes);
        break;
    }
}

// The S321 board of the shipped file, as the next clean game must show it.
QString ShippedS321()
{
    QFile shipped(ShippedDataFile());
    if (!shipped.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = shipped.readAll();
    const StageReadResult read = ReadStage(std::string_view(text.constData(), text.size()), "S321", 3);
    QStringList rows;
    for (int r = 0; r < 3; ++r)
        rows << QStringLiteral("%1 %2 %3")
                    .arg(read.values.states[3 * r])
                    .arg(read.values.states[3 * r + 1])
                    .arg(read.values.states[3 * r + 2]);
    return rows.join(" / ");
}

} // namespace

class tst_hostile : public QObject, protected GameWindowFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void hostileDataFile_data();
    void hostileDataFile();
    void changedFileTakesEffectAtTheNextStart();
    void hostilePasswordText_data();
    void hostilePasswordText();

private:
    void ExpectNextGameStartsCleanly();
};

void tst_hostile::init()
{
    OpenGameWindow();
}

void tst_hostile::cleanup()
{
    CloseGameWindow();
    RemoveDataFile();
}

void tst_hostile::ExpectNextGameStartsCleanly()
{
    const int messagesBefore = answerer->messages.size();
    UseShippedDataFile();
    ChooseModeFromMenu(*w, Menu::mnu3_3_2c);
    QCOMPARE(answerer->messages.size(), messagesBefore);
    QCOMPARE(QString::fromStdString(StageId), QString("S321"));
    QCOMPARE(BoardText(), ShippedS321());
    const QString playing = PlayingProblem(*w);
    QVERIFY2(playing.isEmpty(), qPrintable(playing));
    w->MenuAction(Menu::mnuStop)->trigger();
    const QString between = BetweenGamesProblem(*w);
    QVERIFY2(between.isEmpty(), qPrintable(between));
}

void tst_hostile::hostileDataFile_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("colours");
    QTest::addColumn<QString>("board");        // the designed board, or empty when a message is due
    QTest::addColumn<QStringList>("mentions"); // what the message must name

    // The file's text: the table the page's test reads too. The stage
    // reader's own test covers every kind of file it refuses; here one of
    // each message the game shows.
    for (const auto& value : SharedCases("hostile-stage-files.json")["rows"].toArray()) {
        const QJsonObject row = value.toObject();
        const bool missing = row["file"].isNull();
        QStringList mentions;
        for (const auto& mention : row["mentions"].toArray())
            mentions << mention.toString();
        QTest::newRow(qPrintable(row["name"].toString()))
            << int(missing ? Layout::Missing : Layout::Bytes) << StageFileFromParts(row["file"]) << row["size"].toInt()
            << row["colours"].toInt() << row["board"].toString() << mentions;
    }

    // What only a file system can do. The named pipe, because a reader that
    // waited on it would hang the game.
    QTest::newRow("named pipe without a writer") << int(Layout::NamedPipe) << QByteArray() << 3 << 2 << QString()
                                                 << QStringList{"Zentile.dat", "S321", "読み込めません"};
    // A click on the centre does not clear this board, so it plays on.
    QTest::newRow("50 MB, the stage last") << int(Layout::Huge) << QByteArray("\r\nS321\r\n1#0#0\r\n0#1#0\r\n0#0#1\r\n")
                                           << 3 << 2 << QString("1 0 0 / 0 1 0 / 0 0 1") << QStringList();
    QTest::newRow("50 MB number") << int(Layout::HugeNumber) << QByteArray("S321\r\n0#1#") << 3 << 2 << QString()
                                  << QStringList{"S321", "行: 2", "「7777777777"};
}

void tst_hostile::hostileDataFile()
{
    QFETCH(int, layout);
    QFETCH(QByteArray, file);
    QFETCH(int, size);
    QFETCH(int, colours);
    QFETCH(QString, board);
    QFETCH(QStringList, mentions);
    LayDataFile(Layout(layout), file);
    if (QTest::currentTestFailed())
        return;

    // A file that hangs the game never returns from here; CTest's time limit
    // on the test ends the run.
    ChooseModeFromMenu(*w, kModes[ModeIndex({size, colours})].item);

    if (board.isEmpty()) {
        QCOMPARE(answerer->messages.size(), 1);
        const QString message = answerer->messages[0];
        for (const QString& mention : mentions)
            QVERIFY2(message.contains(mention), qPrintable(message));
        QVERIFY2(message.contains("タイトル画面に戻ります"), qPrintable(message));
        QVERIFY2(message.size() < 1000, "the message quotes the file briefly");
        const QString between = BetweenGamesProblem(*w);
        QVERIFY2(between.isEmpty(), qPrintable(between));
    } else {
        QVERIFY2(answerer->messages.isEmpty(), qPrintable(answerer->messages.join('\n')));
        QCOMPARE(BoardText(), board);
        const bool extraRows = QByteArray(QTest::currentDataTag()) == "rows beyond the board";
        const QString playing = PlayingProblem(*w, !extraRows);
        QVERIFY2(playing.isEmpty(), qPrintable(playing));
        // The board plays: a click on the centre counts and steps five cells.
        ClickCell(*w, 4);
        QCOMPARE(TurnCount, int16_t(2));
        const QString afterClick = PlayingProblem(*w, !extraRows);
        QVERIFY2(afterClick.isEmpty(), qPrintable(afterClick));
        w->MenuAction(Menu::mnuStop)->trigger();
        const QString between = BetweenGamesProblem(*w);
        QVERIFY2(between.isEmpty(), qPrintable(between));
    }

    ExpectNextGameStartsCleanly();
}

void tst_hostile::changedFileTakesEffectAtTheNextStart()
{
    WriteDataFile(DataLines({"S521", "1#1#1#1#1", "0#0#0#0#0", "1#1#1#1#1", "0#0#0#0#0", "1#1#1#1#1"}));
    ChooseModeFromMenu(*w, Menu::mnu5_5_2c);
    QCOMPARE(BoardText(), QString("1 1 1 1 1 / 0 0 0 0 0 / 1 1 1 1 1 / 0 0 0 0 0 / 1 1 1 1 1"));

    // Rewritten under a running game: the board stands as it was loaded.
    WriteDataFile(DataLines({"S521", "0#0#0#0#0", "0#1#1#1#0", "0#1#0#1#0", "0#1#1#1#0", "0#0#0#0#0"}));
    ClickCell(*w, 0);
    QCOMPARE(BoardText(), QString("0 0 1 1 1 / 1 0 0 0 0 / 1 1 1 1 1 / 0 0 0 0 0 / 1 1 1 1 1"));
    w->MenuAction(Menu::mnuStop)->trigger();

    // The next start reads the new file.
    ChooseModeFromMenu(*w, Menu::mnu5_5_2c);
    QCOMPARE(BoardText(), QString("0 0 0 0 0 / 0 1 1 1 0 / 0 1 0 1 0 / 0 1 1 1 0 / 0 0 0 0 0"));
    QVERIFY(PlayingProblem(*w).isEmpty());
    w->MenuAction(Menu::mnuStop)->trigger();

    // Broken between two starts: the message, then the title screen.
    WriteDataFile(DataLines({"S521", "0#0#0#0#0", "0#1#1#1"}));
    ChooseModeFromMenu(*w, Menu::mnu5_5_2c);
    QCOMPARE(answerer->messages.size(), 1);
    QVERIFY(answerer->messages[0].contains("行: 3"));
    QVERIFY(BetweenGamesProblem(*w).isEmpty());

    // Gone between two starts.
    RemoveDataFile();
    ChooseModeFromMenu(*w, Menu::mnu5_5_2c);
    QCOMPARE(answerer->messages.size(), 2);
    QVERIFY(answerer->messages[1].contains("見つかりません"));
    QVERIFY(BetweenGamesProblem(*w).isEmpty());

    ExpectNextGameStartsCleanly();
}

void tst_hostile::hostilePasswordText_data()
{
    QTest::addColumn<QString>("text");
    const QString password = PasswordFor("S333");

    // The line edit keeps at most 32767 characters of a longer text: the
    // rest never reaches the game, and what does must match nothing.
    QTest::newRow("100,000 letters") << QString(100000, 'a');
    QTest::newRow("100,000 copies of a password") << password.repeated(25000);
    QTest::newRow("a password, then 100,000 blanks") << password + QString(100000, ' ');
    QTest::newRow("100,000 NULs") << QString(100000, QChar(0));
    for (int c = 0; c < 0x20; ++c) {
        QTest::addRow("U+%04X alone", c) << QString(QChar(c));
        QTest::addRow("U+%04X inside a password", c) << password.left(2) + QChar(c) + password.mid(2);
        QTest::addRow("a password, then U+%04X", c) << password + QChar(c);
    }
    QTest::newRow("U+007F inside a password") << password.left(2) + QChar(0x7F) + password.mid(2);
    QTest::newRow("C1 control U+0085 after a password") << password + QChar(0x85);
    QTest::newRow("line separator U+2028 after a password") << password + QChar(0x2028);
    QTest::newRow("byte-order mark before a password") << QChar(0xFEFF) + password;
    QTest::newRow("lone surrogate") << QString(QChar(0xD800));
}

void tst_hostile::hostilePasswordText()
{
    QFETCH(QString, text);
    WriteDataFile(DataLines({"S521", "1#1#1#1#1", "0#0#0#0#0", "1#1#1#1#1", "0#0#0#0#0", "1#1#1#1#1"}));

    // On the title screen: no game starts, no mode opens.
    answerer->QueueInput(text);
    w->MenuAction(Menu::mnuPass)->trigger();
    QCOMPARE(answerer->prompts.size(), 1);
    QVERIFY(answerer->messages.isEmpty());
    QVERIFY(!w->IsMenuEnabled(Menu::mnu3_3_3c));
    QVERIFY(StageId.empty());
    QString problem = BetweenGamesProblem(*w);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    // During a game: the board, the turn and the stage stay as they are.
    ChooseModeFromMenu(*w, Menu::mnu5_5_2c);
    ClickCell(*w, 12);
    const QString board = BoardText();
    answerer->QueueInput(text);
    w->MenuAction(Menu::mnuPass)->trigger();
    QCOMPARE(answerer->prompts.size(), 2);
    QVERIFY(answerer->messages.isEmpty());
    QCOMPARE(BoardText(), board);
    QCOMPARE(TurnCount, int16_t(2));
    QCOMPARE(QString::fromStdString(StageId), QString("S521"));
    problem = PlayingProblem(*w);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

QTEST_MAIN(tst_hostile)
#include "tst_hostile.moc"

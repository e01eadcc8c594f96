// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

// The stage library: stage references, the record syntax, the stage blocks
// and the broken limits, as tables; then reading the data file from disk.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <unistd.h>

#include "DataFileFixture.h"
#include "Unprivileged.h"
#include "UnreadableFiles.h"
#include "desktop/DataFileLocation.h"
#include "flow/DataFile.h"
#include "modPublic.h"
#include "stages/OutsideText.h"
#include "stages/StageFile.h"
#include "stages/StageFileLocation.h"
#include "stages/StageReader.h"
#include "stages/StageRef.h"

using namespace zentile;
using Kind = StageReadError::Kind;

Q_DECLARE_METATYPE(std::string)

namespace {

// LoadStage on the stage file where the desktop game reads it.
std::optional<StageReadError> LoadStageBesideProgram(const std::string& stageId)
{
    // The file is read from disk again on each call, so a test can write, remove or lock it
    // between two calls and see the effect. A failed read goes into LoadStage as it is and comes
    // back as a stage error.
    return LoadStage(ReadDataFileBesideProgram().content, stageId);
}

} // namespace

// Qt Test runs the private slots in the order declared here, and a slot with a _data partner once
// for each row of that table. The two loadStage tests share the global cells and the one data file
// beside the program, so they set both up anew before they look at them and remove the file at the
// end.
class tst_stages : public QObject {
    Q_OBJECT
private slots:
    void stageRefParsesOnlyStages_data();
    void stageRefParsesOnlyStages();
    void everyStageIdRoundTrips();
    void readStage_data();
    void readStage();
    void loadStageWritesCellsOnlyOnSuccess();
    void loadStageReportsFileProblems();
    void readStageFile_data();
    void readStageFile();
    void errorMessageNamesFileStageAndLine();
    void outsideTextIsQuoted_data();
    void outsideTextIsQuoted();
    void errorMessageShowsNothingRaw();
    void stageFileLocation_data();
    void stageFileLocation();
};

namespace {

// Text that a terminal, an XML parser and a message box take as it is:
// well-formed UTF-8 with no control character, no bidirectional control.
bool IsShowable(const std::string& text)
{
    // Decoding turns malformed bytes into U+FFFD, so encoding again gives the same bytes only when
    // the input was well-formed. The overlong pair C0 AF, for instance, comes back as EF BF BD
    // twice and is refused.
    const QString decoded = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (decoded.toUtf8() != QByteArray(text.data(), static_cast<qsizetype>(text.size())))
        return false;
    // The check goes by code points, not UTF-16 units, so a character above U+FFFF is judged once
    // and whole. The ranges are the C0 controls, DEL with the C1 controls, and the bidirectional
    // marks, embeddings, overrides and isolates. A line feed is refused too: a caller with several
    // lines has to replace the line ends first.
    for (const char32_t c : decoded.toUcs4()) {
        if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x061C || c == 0x200E || c == 0x200F
            || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069))
            return false;
    }
    return true;
}

} // namespace

namespace {
// Error kinds travel through the tables as int, so that one column can hold either a kind or this
// mark for "no error".
constexpr int kNone = -1;
}

void tst_stages::stageRefParsesOnlyStages_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("valid");
    // After the S come the board's side (3, 5 or 7), the number of colours (2 to 4) and the stage
    // within that mode (1 to 9).
    for (const char* id : {"S321", "S749", "S535", "S342", "S729"})
        QTest::newRow(id) << id << true;
    // Each of these breaks one rule: length, letter case, blanks, or the range of one digit. S421
    // has a side of 4, S351 has five colours and S320 is stage 0. The colon in S3:1 follows '9' in
    // ASCII, so a parser that merely subtracts '0' would take it for 10. The carriage return is
    // what a CR LF line leaves behind when it is split at LF.
    for (const char* id : {"", "S", "S32", "S3210", "S320", "S3 1", "S32a", "s321", "X321", " S321", "S321 ", "S421",
                           "S921", "S311", "S351", "S721\r", "S-21", "S3:1"})
        QTest::newRow(qPrintable(QStringLiteral("'%1'").arg(id))) << id << false;
}

void tst_stages::stageRefParsesOnlyStages()
{
    QFETCH(QString, id);
    QFETCH(bool, valid);
    const auto stage = StageRef::Parse(id.toStdString());
    QCOMPARE(bool(stage), valid);
    // An invalid row ends here, since there is no stage to read. For a valid one the identifier is
    // built again from the parsed parts, which would show two parts swapped: S342 would come back
    // as S432.
    if (stage)
        QCOMPARE(QString::fromStdString(stage->Id()), id);
}

// Every stage of every mode has an identifier that names it and only it.
void tst_stages::everyStageIdRoundTrips()
{
    QSet<QString> ids;
    for (const StageMode& mode : kStageModes) {
        for (int n = 1; n <= kStagesPerMode; ++n) {
            const StageRef stage{mode, n};
            const std::string id = stage.Id();
            QVERIFY2(StageRef::Parse(id) == stage, id.c_str());
            ids.insert(QString::fromStdString(id));
        }
        // A mode's identifier is its stages' prefix, and names that mode.
        const std::string modeId = ModeId(mode);
        QCOMPARE(modeId, StageRef({mode, 1}).Id().substr(0, 3));
        QVERIFY2(ParseModeId(modeId) == mode, modeId.c_str());
    }
    // The set drops duplicates, so 81 entries mean that no two of the stages share an identifier.
    QCOMPARE(ids.size(), 81);
    QVERIFY(ids.contains("S321") && ids.contains("S749"));
    // A mode identifier has exactly three characters. S321 is a good stage but no mode, just as
    // S32 is no stage.
    for (const char* id : {"", "S", "S3", "S321", "S42", "S31", "S35", "s32", "X32", " S32", "S32 "})
        QVERIFY2(!ParseModeId(id), id);
}

// Each row holds the full text of a stage file, the stage to look for and the outcome. A row
// without an error is judged by its values, a row with one by its kind and line; the other columns
// are then just fillers.
void tst_stages::readStage_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("stage");
    QTest::addColumn<int>("size");
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<int>("error"); // a StageReadError::Kind, or kNone
    QTest::addColumn<int>("line");

    // Nine values, row by row from the top. Many rows below spell these same numbers in another
    // way, so that a difference in the result comes from the syntax alone.
    const QList<int> s321{0, 1, 0, 1, 1, 1, 0, 1, 0};
    QTest::newRow("block with comment, next header")
        << QByteArray("// 3x3 2 colours\r\nS321\r\n0#1#0\r\n1#1#1\r\n0#1#0\r\nS322\r\n1#1#1\r\n") << "S321" << 3 << s321
        << kNone << 0;
    // Outside quotes a comma ends a record just as a line end does.
    QTest::newRow("rows on one line, separated by commas")
        << QByteArray("S321\r\n0#1#0,1#1#1,0#1#0\r\n") << "S321" << 3 << s321 << kNone << 0;
    // LF and a lone CR each end a record, like the CR LF of the other rows, and blanks or tabs
    // around a number do not count.
    QTest::newRow("LF and CR line ends, tabs and blanks")
        << QByteArray("S321\n\t0 # 1#0\r  1#1#1\n0#1# 0 ") << "S321" << 3 << s321 << kNone << 0;
    QTest::newRow("quoted records hold commas; text after the quote is dropped")
        << QByteArray("\"S321\"\r\n\"0#1#0\"junk,1#1#1\r\n\"0#1#0\"\r\n") << "S321" << 3 << s321 << kNone << 0;
    // Inside quotes the comma is plain text. It lands in a fourth field, and a board of side 3
    // takes only the first three fields of a record.
    QTest::newRow("quoted record spans a comma")
        << QByteArray("S321\r\n\"0#1#0#,\"\r\n1#1#1\r\n0#1#0\r\n") << "S321" << 3 << s321 << kNone << 0;
    // The record ends at the closing quote: the header-like text after the
    // inner comma and line end is part of it.
    QTest::newRow("quoted record holds a comma and text after it")
        << QByteArray("S321\r\n\"0#1#0#,\r\nS322\"\r\n1#1#1\r\n0#1#0\r\n") << "S321" << 3 << s321 << kNone << 0;
    QTest::newRow("extra fields are ignored")
        << QByteArray("S321\r\n0#1#0#7#x\r\n1#1#1#\r\n0#1#0#0\r\n") << "S321" << 3 << s321 << kNone << 0;
    // A single slash is enough to start a comment. It uses up no place, so the row after it still
    // fills values 3 to 5, counted from 0.
    QTest::newRow("comment inside a block keeps the index")
        << QByteArray("S321\r\n0#1#0\r\n/ note\r\n1#1#1\r\n0#1#0\r\n") << "S321" << 3 << s321 << kNone << 0;
    // A header is recognised by its first four characters, and what follows them is ignored.
    QTest::newRow("header with trailing text")
        << QByteArray("S321 the first stage\r\n0#1#0\r\n1#1#1\r\n0#1#0\r\n") << "S321" << 3 << s321 << kNone << 0;
    // The second S321 header does not set the index back to 0: its rows go on with values 3 to 8.
    // The 5#5#5 between them belongs to S322 and is left out.
    QTest::newRow("duplicate header continues the running index")
        << QByteArray("S321\r\n0#1#0\r\nS322\r\n5#5#5\r\nS321\r\n1#1#1\r\n0#1#0\r\n") << "S321" << 3 << s321 << kNone
        << 0;
    QTest::newRow("last block of the file, no final line end")
        << QByteArray("S322\r\nx\r\nS321\r\n0#1#0\r\n1#1#1\r\n0#1#0") << "S321" << 3 << s321 << kNone << 0;
    // Rows outside the wanted stage are not parsed at all, so text that would be an error inside
    // the block passes here.
    QTest::newRow("rows before the first header and of other stages are not read")
        << QByteArray("garbage\r\n1#2\r\nS123\r\nnot a number\r\nS321\r\n0#1#0\r\n1#1#1\r\n0#1#0\r\n") << "S321" << 3
        << s321 << kNone << 0;
    QTest::newRow("lower-case s is a row, not a header") << QByteArray("S321\r\n0#1#0\r\n1#1#1\r\n0#1#0\r\ns322\r\n")
                                                         << "S321" << 3 << QList<int>{} << int(Kind::NotANumber) << 5;
    // A stage that the text does not hold is no error for the reader: it returns zero values, and
    // a caller can tell by the count.
    QTest::newRow("missing stage reads nothing")
        << QByteArray("S321\r\n0#1#0\r\n") << "S531" << 5 << QList<int>{} << kNone << 0;
    QTest::newRow("header of three characters never matches")
        << QByteArray("S32\r\n0#1#0\r\n") << "S321" << 3 << QList<int>{} << kNone << 0;
    // The reader does not stop at side times side. Nine values fill the board, and the fourth row
    // adds values 9 to 11; the limit is 50 values for a board of any side.
    QTest::newRow("rows beyond the board go on filling") << QByteArray("S321\r\n0#1#0\r\n1#1#1\r\n0#1#0\r\n3#3#3\r\n")
                                                         << "S321" << 3 << (s321 + QList<int>{3, 3, 3}) << kNone << 0;
    // Only the 16-bit range is checked here, not the stage's colours: -1 and 9 are kept for a
    // stage of two colours, and both ends of the range are accepted. A leading plus sign is
    // allowed.
    QTest::newRow("values outside the colour range are kept")
        << QByteArray("S321\r\n0#-1#9\r\n+2#32767#-32768\r\n") << "S321" << 3 << QList<int>{0, -1, 9, 2, 32767, -32768}
        << kNone << 0;
    QTest::newRow("empty file") << QByteArray() << "S321" << 3 << QList<int>{} << kNone << 0;
    // If the three mark bytes were left in place, the first record would not begin with S321 and
    // the stage would seem to be absent.
    QTest::newRow("UTF-8 byte order mark before the first header")
        << QByteArray("\xEF\xBB\xBFS321\r\n0#1#0\r\n1#1#1\r\n0#1#0\r\n") << "S321" << 3 << s321 << kNone << 0;

    // Broken limits: the row's leading fields are read, then the problem is reported.
    QTest::newRow("short row") << QByteArray("S321\r\n0#1#0\r\n1#1\r\n") << "S321" << 3 << QList<int>{}
                               << int(Kind::ShortRow) << 3;
    // An empty record still has one field, an empty one. That field fails as a number before the
    // second field is missed, hence NotANumber and not ShortRow.
    QTest::newRow("blank line inside a block is an empty row")
        << QByteArray("S321\r\n0#1#0\r\n\r\n1#1#1\r\n") << "S321" << 3 << QList<int>{} << int(Kind::NotANumber) << 3;
    QTest::newRow("empty field") << QByteArray("S321\r\n0##0\r\n") << "S321" << 3 << QList<int>{}
                                 << int(Kind::NotANumber) << 2;
    QTest::newRow("word") << QByteArray("// x\r\nS321\r\n0#1#red\r\n") << "S321" << 3 << QList<int>{}
                          << int(Kind::NotANumber) << 3;
    QTest::newRow("decimal point") << QByteArray("S321\r\n0#1.5#0\r\n") << "S321" << 3 << QList<int>{}
                                   << int(Kind::NotANumber) << 2;
    QTest::newRow("beyond 16 bits") << QByteArray("S321\r\n0#32768#0\r\n") << "S321" << 3 << QList<int>{}
                                    << int(Kind::NotANumber) << 2;
    QTest::newRow("below 16 bits") << QByteArray("S321\n0#-32769#0\n") << "S321" << 3 << QList<int>{}
                                   << int(Kind::NotANumber) << 2;
    QTest::newRow("line counted across a quoted record") << QByteArray("S320\r\n\"a,\r\nb\"\r\nS321\r\n1#x#1\r\n")
                                                         << "S321" << 3 << QList<int>{} << int(Kind::NotANumber) << 5;

    QByteArray fiftyOne = "S741\r\n";
    for (int row = 0; row < 8; ++row)
        fiftyOne += "1#1#1#1#1#1#1\r\n"; // 56 values for a 7x7 board
    QTest::newRow("more than 50 values") << fiftyOne << "S741" << 7 << QList<int>{} << int(Kind::TooManyValues) << 9;

    QByteArray exactlyFifty = "S341\r\n";
    for (int row = 0; row < 16; ++row)
        exactlyFifty += "2#2#2\r\n";
    exactlyFifty += "2#2\r\n"; // 48 values, then 2 more; the 51st is refused before its field is looked for
    QTest::newRow("the 51st value meets the index check first")
        << exactlyFifty << "S341" << 3 << QList<int>{} << int(Kind::TooManyValues) << 18;
}

void tst_stages::readStage()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, stage);
    QFETCH(int, size);
    QFETCH(QList<int>, values);
    QFETCH(int, error);
    QFETCH(int, line);

    const StageReadResult result = ReadStage(std::string_view(text.constData(), text.size()), stage.toStdString(),
                                             size);
    // The empty value lists of the error rows are not compared, so they say nothing about what was
    // read before the fault.
    if (error == kNone) {
        QVERIFY2(!result.error, "unexpected error");
        QList<int> read;
        // Only the first count entries of states belong to the result.
        for (int i = 0; i < result.values.count; ++i)
            read << result.values.states[i];
        QCOMPARE(read, values);
    } else {
        // QVERIFY leaves the function when it fails, so the error is known to exist in the two
        // lines below.
        QVERIFY(result.error);
        QCOMPARE(int(result.error->kind), error);
        QCOMPARE(result.error->line, line);
    }
}

void tst_stages::loadStageWritesCellsOnlyOnSuccess()
{
    modPublic::ResetToProgramStart();
    // The size is set after the reset, so that it holds whatever the reset does to it, and it fits
    // the three-column rows below.
    modPublic::BoardSize = 3;
    test::WriteDataFile(test::DataLines({"S331", "1#2#0", "2#2#2", "0#1#2", "S332", "1#x#1"}));

    // An empty optional means success here: LoadStage returns just the error and puts the values
    // into the global cells.
    QVERIFY(!LoadStageBesideProgram("S331"));
    const int expected[] = {1, 2, 0, 2, 2, 2, 0, 1, 2};
    for (int i = 0; i < 9; ++i)
        QCOMPARE(modPublic::Cells[i].State, int16_t(expected[i]));
    // The cell behind the ninth is still 0, so loading ended at the S332 header and did not run on
    // into the next stage.
    QCOMPARE(modPublic::Cells[9].State, int16_t(0));

    // A stage that fails half-way leaves the cells as they were.
    modPublic::ResetToProgramStart();
    // The reset before this clears what S331 left in the cells. Without it the zeros expected
    // below could not appear, whatever the failed load did.
    modPublic::BoardSize = 3;
    // The first field of S332 is a good 1 and the second is not a number. A loader that stored
    // values while reading would leave that 1 in the first cell.
    const auto error = LoadStageBesideProgram("S332");
    QVERIFY(error);
    QCOMPARE(error->kind, Kind::NotANumber);
    for (const auto& cell : modPublic::Cells)
        QCOMPARE(cell.State, int16_t(0));
    test::RemoveDataFile();
}

// The same path is tried in three states: nothing there, a folder, and a file without permissions.
// Each state has to be removed before the next can be set up.
void tst_stages::loadStageReportsFileProblems()
{
    modPublic::ResetToProgramStart();
    modPublic::BoardSize = 3;

    test::RemoveDataFile();
    QCOMPARE(LoadStageBesideProgram("S321")->kind, Kind::FileMissing);

    // This creates a folder under the data file's own name. The name then exists, so the problem
    // is an unreadable file and not a missing one.
    QVERIFY(QDir().mkpath(test::DataFileOnDisk()));
    QCOMPARE(LoadStageBesideProgram("S321")->kind, Kind::FileUnreadable);
    test::RemoveDataFile();

    // Root reads any file whatever its permissions: run this as an ordinary user then.
    if (test::RunningAsRoot()) {
        // The string has to match this slot's name, so rename both together. The other run goes
        // through the whole function, and its outcome counts as this one's; an empty text means
        // that it passed.
        const QString failure = test::RerunAsUnprivileged("loadStageReportsFileProblems");
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        return;
    }
    test::WriteDataFile(test::DataLines({"S321", "0#1#0"}));
    // An empty set of permissions shuts out even the file's owner, so opening it fails for an
    // ordinary user.
    QFile::setPermissions(test::DataFileOnDisk(), QFileDevice::Permissions());
    QCOMPARE(LoadStageBesideProgram("S321")->kind, Kind::FileUnreadable);
    test::RemoveDataFile();
}

void tst_stages::readStageFile_data()
{
    using FileKind = FileReadError::Kind;
    using test::Unreadable;
    QTest::addColumn<QString>("layout");  // a readable file, or "unreadable"
    QTest::addColumn<int>("unreadable");  // then the test::Unreadable kind
    QTest::addColumn<int>("kind");        // the FileReadError kind, kNone when the text is read
    QTest::addColumn<int>("errorNumber"); // errno for a failed open or read, else 0

    QTest::newRow("binary bytes") << "bytes" << kNone << kNone << 0;
    QTest::newRow("empty file") << "empty" << kNone << kNone << 0;
    QTest::newRow("link to a file") << "link" << kNone << kNone << 0;
    // The path leads through a regular file as if that were a folder. The system reports ENOTDIR
    // then, not ENOENT, but both count as a missing file.
    QTest::newRow("below a file") << "below a file" << kNone << int(FileKind::Missing) << ENOTDIR;
    const QString unreadable = "unreadable";
    QTest::newRow("missing") << unreadable << int(Unreadable::Missing) << int(FileKind::Missing) << ENOENT;
    QTest::newRow("dangling link") << unreadable << int(Unreadable::DanglingLink) << int(FileKind::Missing) << ENOENT;
    // A folder, a device and a pipe are refused for what they are and not because a call failed,
    // so their error number is 0.
    QTest::newRow("folder") << unreadable << int(Unreadable::Folder) << int(FileKind::Folder) << 0;
    QTest::newRow("endless device") << unreadable << int(Unreadable::EndlessDevice) << int(FileKind::NotRegular) << 0;
    // An ordinary blocking open of a pipe for reading waits until a writer comes, so a reader that
    // opened it that way would hang in this row.
    QTest::newRow("named pipe without a writer")
        << unreadable << int(Unreadable::NamedPipe) << int(FileKind::NotRegular) << 0;
    QTest::newRow("read error") << unreadable << int(Unreadable::ReadError) << int(FileKind::ReadFailed) << EIO;
    QTest::newRow("no read permission") << unreadable << int(Unreadable::NoPermission) << int(FileKind::OpenFailed)
                                        << EACCES;
}

void tst_stages::readStageFile()
{
    QFETCH(QString, layout);
    QFETCH(int, unreadable);
    QFETCH(int, kind);
    QFETCH(int, errorNumber);
    if (unreadable == int(test::Unreadable::NoPermission) && test::RunningAsRoot()) {
        // The data tag limits the other run to this row; the rest of the table needs no change of
        // user.
        const QString failure = test::RerunAsUnprivileged("readStageFile", QTest::currentDataTag());
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        return;
    }

    // Each row gets its own folder, which is deleted when the function returns, so no layout can
    // disturb the next.
    QTemporaryDir dir;
    const QString path = dir.filePath("Zentile.dat");
    const QByteArray file = QFile::encodeName(path);
    // A megabyte and more of every byte value, NUL and CR LF included.
    QByteArray bytes(1024 * 1024 + 7, '\0');
    // The fixed seed gives the same bytes in every run. Their number, 1048583, is odd, so a reader
    // that works in blocks of an even size ends with a partly filled one.
    QRandomGenerator random(11);
    for (char& c : bytes)
        c = char(random.bounded(256));
    const auto write = [&](const QString& to, const QByteArray& content) {
        QFile out(to);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QCOMPARE(out.write(content), content.size());
    };
    // This stays empty for the layout "empty", where empty text without an error is the right
    // answer.
    QByteArray expected;
    if (layout == "unreadable") {
        test::LayUnreadableFile(test::Unreadable(unreadable), path, bytes);
    } else if (layout == "bytes") {
        expected = bytes;
        write(path, bytes);
    } else if (layout == "empty") {
        write(path, {});
    } else if (layout == "link") {
        expected = bytes;
        write(dir.filePath("stages.dat"), bytes);
        // A relative link target is looked up from the link's own folder, where stages.dat has
        // just been written.
        QCOMPARE(::symlink("stages.dat", file.constData()), 0);
    } else if (layout == "below a file") {
        write(path, bytes);
        // This layout reads another path than the rest, so it makes its own checks and returns
        // before the common ones.
        const QByteArray below = file + "/Zentile.dat";
        const FileText read = ReadStageFile(below.constData());
        QVERIFY(read.error);
        QCOMPARE(int(read.error->kind), kind);
        QCOMPARE(read.error->errorNumber, errorNumber);
        return;
    }
    // A failed check inside the lambda write returns from the lambda only. This stops the row
    // before it reads a file that was not set up.
    if (QTest::currentTestFailed())
        return;

    const FileText read = ReadStageFile(file.constData());
    if (kind == kNone) {
        QVERIFY2(!read.error, "unexpected error");
        QCOMPARE(QByteArray::fromStdString(read.text), expected);
    } else {
        QVERIFY(read.error);
        QCOMPARE(int(read.error->kind), kind);
        QCOMPARE(read.error->errorNumber, errorNumber);
        // A failed read must not hand over part of the text, not even when the file could be
        // opened, as in the EIO row.
        QVERIFY(read.text.empty());
    }
}

void tst_stages::errorMessageNamesFileStageAndLine()
{
    const std::filesystem::path file = "/games/Zentile.dat";
    const QString shortRow = QString::fromStdString(DescribeStageError({Kind::ShortRow, 12, {}}, file, "S531"));
    QVERIFY(shortRow.contains("/games/Zentile.dat"));
    QVERIFY(shortRow.contains("S531"));
    QVERIFY(shortRow.contains("12"));

    const QString missing = QString::fromStdString(DescribeStageError({Kind::FileMissing, 0, {}}, file, "S321"));
    // The message says that the file cannot be found. Such an error has no line, so the label for
    // the line number must not appear either.
    QVERIFY(missing.contains("見つかりません"));
    QVERIFY(!missing.contains("行:"));

    // A runaway field is shortened, not pasted whole into the message.
    const QString longField = QString::fromStdString(
        DescribeStageError({Kind::NotANumber, 3, std::string(100000, 'x')}, file, "S321"));
    QVERIFY(longField.size() < 400);
}

void tst_stages::outsideTextIsQuoted_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("shown");

    QTest::newRow("plain ASCII and Japanese stay") << QByteArray("red 赤 <b>&") << QByteArray("red 赤 <b>&");
    // The length is given because the NUL would otherwise end the array after the first letter.
    QTest::newRow("NUL") << QByteArray("a\0b", 3) << QByteArray("a\\x00b");
    QTest::newRow("ESC sequence") << QByteArray("\x1B[2J\x1B]0;t\x07") << QByteArray("\\x1B[2J\\x1B]0;t\\x07");
    QTest::newRow("CR alone, LF, tab, DEL") << QByteArray("a\rb\nc\td\x7F") << QByteArray("a\\rb\\nc\\td\\x7F");
    // The literal is split because a \x escape takes in every hex digit that follows, so the 31
    // would become part of it. The two bytes are one character, U+009B, and are shown as such, not
    // byte by byte.
    QTest::newRow("C1 control") << QByteArray("\xC2\x9B"
                                              "31m")
                                << QByteArray("\\u009B31m");
    QTest::newRow("RTL override") << QByteArray("1\xE2\x80\xAE"
                                                "23")
                                  << QByteArray("1\\u202E23");
    // Each byte of a malformed sequence gets its own U+FFFD, which is EF BF BD in UTF-8. The three
    // bytes here give three of them, and the half character below, with two bytes left, gives two.
    QTest::newRow("lone surrogate") << QByteArray("\xED\xA0\x80") << QByteArray("\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
    QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << QByteArray("\xEF\xBF\xBD\xEF\xBF\xBD");
    QTest::newRow("4-byte character cut in half") << QByteArray("x\xF0\x9F") << QByteArray("x\xEF\xBF\xBD\xEF\xBF\xBD");
    QTest::newRow("4-byte character whole") << QByteArray("\xF0\x9F\x98\x80") << QByteArray("\xF0\x9F\x98\x80");
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << QByteArray("\xEF\xBF\xBD").repeated(4);
    QTest::newRow("20 characters are not cut") << QByteArray(20, 'x') << QByteArray(20, 'x');
    // The limit counts characters, not bytes. Nineteen digits and the first 赤 make 20, although
    // that character takes three bytes; the second one gives way to the ellipsis.
    QTest::newRow("cut after 20 characters, not in a character")
        << QByteArray("0123456789012345678赤赤") << QByteArray("0123456789012345678赤…");
    // The first ESC is the 20th character and is shown in full as four. Counting the escaped text
    // would have cut inside it.
    QTest::newRow("an escape counts as one character")
        << (QByteArray(19, 'x') + "\x1B\x1B") << (QByteArray(19, 'x') + "\\x1B…");
}

void tst_stages::outsideTextIsQuoted()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, shown);
    const std::string quoted = QuoteOutsideText(std::string_view(bytes.constData(), bytes.size()));
    QCOMPARE(QByteArray::fromStdString(quoted), shown);
    // This holds the result to the general rule as well, whatever the table expects.
    QVERIFY(IsShowable(quoted));
}

// The game's message for a stage file with hostile bytes in a field, and in
// the folder it lies in, holds them only quoted.
void tst_stages::errorMessageShowsNothingRaw()
{
    // The fields hold, in this order, a NUL, terminal sequences, a CR, an encoded lone surrogate,
    // overlong forms of < and >, a character cut in half, a right-to-left override, a C1 control
    // with DEL, and a long run of ESC. Split literals keep the digits and letters that follow out
    // of the escapes.
    const std::string hostile[] = {
        std::string("1\0"
                    "2",
                    3),
        "\x1B[2J\x1B]0;owned\x07",
        "1\r2",
        "\xED\xB0\x80",
        "\xC0\xBC"
        "b\xC0\xBE",
        "7\xF0\x9F",
        "\xE2\x80\xAE"
        "123",
        "\xC2\x9B"
        "2J\x7F",
        std::string(5000, '\x1B'),
    };
    // This starts at 1 because a path cannot hold a NUL. The slash among the bytes merely divides
    // the folder name into two levels.
    std::string everyByte;
    for (int b = 1; b < 256; ++b)
        everyByte += static_cast<char>(b);
    for (const std::string& field : hostile) {
        // The bytes are tried in the field with a plain folder, in both places at once, and with
        // every byte value in the folder. The files need not exist, as only the message is made.
        for (const std::string& folder : {std::string("games"), field, everyByte}) {
            const std::string message = DescribeStageError({Kind::NotANumber, 2, field},
                                                           std::filesystem::path("/") / folder / "Zentile.dat", "S321");
            // The message's own line ends are the only control characters in it.
            std::string lines = message;
            std::replace(lines.begin(), lines.end(), '\n', ' ');
            QVERIFY2(IsShowable(lines), message.c_str());
            // The sentence after the closing quote says that the field is not an integer in the
            // 16-bit range. Finding it whole shows that the field has neither ended the message
            // early nor cut it.
            QVERIFY(QString::fromStdString(message).contains("」が -32768 から 32767 までの整数ではありません。"));
        }
    }
    // The NUL is added as a string of its own, since inside the literal it would end the
    // conversion to std::string.
    const std::string cut = DescribeStageError({Kind::NotANumber, 2, "\x1B[31m\r\xF0\x9F" + std::string(1, '\0')},
                                               "/games/Zentile.dat", "S321");
    // The field counts as nine characters: ESC, four plain ones, CR, two replacements for the cut
    // character, and the NUL. That is below the limit of 20, so no ellipsis appears.
    QVERIFY(QString::fromStdString(cut).contains("「\\x1B[31m\\r\uFFFD\uFFFD\\x00」"));
}

// Which file an installed program and a build-folder program read, in a
// scratch tree with an install under usr/ and a build folder beside it.
void tst_stages::stageFileLocation_data()
{
    QTest::addColumn<QString>("programDir");  // under the scratch tree
    QTest::addColumn<QString>("xdgDataHome"); // "-" unset; "~" under the scratch tree
    QTest::addColumn<QString>("home");        // likewise
    QTest::addColumn<QString>("playerFile");  // what lies at the player's path, under the scratch tree
    QTest::addColumn<QString>("placed");      // "file", "dangling", "device"
    QTest::addColumn<QString>("expected");    // "beside" or a path under the scratch tree

    // This ends in the lib/zentile that the test passes as the installed folder; only a program
    // there looks for a player's file.
    const QString installed = "usr/lib/zentile";
    const QString xdgFile = "xdg/zentile/Zentile.dat";
    const QString homeFile = "home/.local/share/zentile/Zentile.dat";
    QTest::newRow("installed, XDG_DATA_HOME") << installed << "~xdg"
                                              << "~home" << xdgFile << "file" << xdgFile;
    QTest::newRow("installed, XDG_DATA_HOME unset") << installed << "-"
                                                    << "~home" << homeFile << "file" << homeFile;
    // An empty or relative XDG_DATA_HOME counts as unset, so the path is built from HOME with
    // .local/share.
    QTest::newRow("installed, XDG_DATA_HOME empty") << installed << ""
                                                    << "~home" << homeFile << "file" << homeFile;
    QTest::newRow("installed, XDG_DATA_HOME relative") << installed << "xdg"
                                                       << "~home" << homeFile << "file" << homeFile;
    // A path with a slash at its end has an empty last component, and the comparison with
    // lib/zentile has to cope with that.
    QTest::newRow("installed, folder given with a slash") << installed + "/"
                                                          << "~xdg"
                                                          << "-" << xdgFile << "file" << xdgFile;
    // A broken player's file is still the player's: its errors name it.
    QTest::newRow("installed, dangling link") << installed << "~xdg"
                                              << "-" << xdgFile << "dangling" << xdgFile;
    QTest::newRow("installed, link to a device") << installed << "~xdg"
                                                 << "-" << xdgFile << "device" << xdgFile;
    QTest::newRow("installed, no player's file") << installed << "~xdg"
                                                 << "~home"
                                                 << ""
                                                 << ""
                                                 << "beside";
    // HOME is a substitute for XDG_DATA_HOME, not a second place to search. When the first path
    // holds nothing, the choice goes straight to the file beside the program.
    QTest::newRow("installed, file only under HOME while XDG_DATA_HOME is set") << installed << "~xdg"
                                                                                << "~home" << homeFile << "file"
                                                                                << "beside";
    QTest::newRow("installed, neither variable") << installed << "-"
                                                 << "-" << homeFile << "file"
                                                 << "beside";
    QTest::newRow("build folder") << "build"
                                  << "~xdg"
                                  << "~home" << xdgFile << "file"
                                  << "beside";
    QTest::newRow("test folder in a build") << "build/tests/tst_stages"
                                            << "~xdg"
                                            << "-" << xdgFile << "file"
                                            << "beside";
    QTest::newRow("copied folder named zentile") << "opt/zentile"
                                                 << "~xdg"
                                                 << "-" << xdgFile << "file"
                                                 << "beside";
    // The text ends in lib/zentile, but the folder is xlib. Whole path components have to match;
    // comparing the ends of the strings would take this for an installed program.
    QTest::newRow("only the name's end matches") << "usr/xlib/zentile"
                                                 << "~xdg"
                                                 << "-" << xdgFile << "file"
                                                 << "beside";
}

void tst_stages::stageFileLocation()
{
    QFETCH(QString, programDir);
    QFETCH(QString, xdgDataHome);
    QFETCH(QString, home);
    QFETCH(QString, playerFile);
    QFETCH(QString, placed);
    QFETCH(QString, expected);

    QTemporaryDir scratch;
    const QString root = scratch.path() + '/';
    QVERIFY(QDir().mkpath(root + programDir));
    if (!playerFile.isEmpty()) {
        const QString path = root + playerFile;
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        const QByteArray name = QFile::encodeName(path);
        if (placed == "file") {
            QFile file(path);
            // Opening for writing creates an empty file. That is enough, since only the choice of
            // the path is tested.
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else {
            QCOMPARE(::symlink(placed == "device" ? "/dev/zero" : "nowhere.dat", name.constData()), 0);
        }
    }

    // Values held here while the environment points into them.
    const auto variable = [&](const QString& value) {
        // With a tilde, "~xdg" becomes the folder xdg in the scratch tree; without one, "xdg"
        // stays relative and an empty value stays empty.
        return value == "-" ? QByteArray() : QFile::encodeName(value.startsWith('~') ? root + value.mid(1) : value);
    };
    const QByteArray xdg = variable(xdgDataHome);
    const QByteArray homeValue = variable(home);
    // An unset variable has to be a null pointer. The constData of an empty QByteArray points to
    // an empty string, which would be the other case, a variable that is set but empty.
    const StageFileEnvironment environment{xdgDataHome == "-" ? nullptr : xdg.constData(),
                                           home == "-" ? nullptr : homeValue.constData(), "lib/zentile"};
    const std::filesystem::path dir = QFile::encodeName(root + programDir).toStdString();

    const std::filesystem::path chosen = StageFileLocation(dir, environment);
    const std::filesystem::path want = expected == "beside"
                                           ? dir / "Zentile.dat"
                                           : std::filesystem::path(QFile::encodeName(root + expected).toStdString());
    // Normalising evens out doubled slashes and does so on the text alone, without following
    // links, so a dangling link keeps its own name.
    QCOMPARE(QString::fromStdString(chosen.lexically_normal().string()),
             QString::fromStdString(want.lexically_normal().string()));

    // The chosen player's file is refused as a device, not read or passed over.
    if (placed == "device") {
        // /dev/zero never ends, so this call returns only because the device is refused before its
        // content is read in full.
        const FileText read = ReadStageFile(chosen);
        QVERIFY(read.error);
        QCOMPARE(int(read.error->kind), int(FileReadError::Kind::NotRegular));
    }
}

// No window is needed here, so the test runs with a core application and without a display.
QTEST_GUILESS_MAIN(tst_stages)
#include "tst_stages.moc"

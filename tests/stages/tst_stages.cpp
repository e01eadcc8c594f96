// The stage data reader: the record syntax, the stage blocks and the broken
// limits, as one table; then the data file on disk.
#include <QtTest>

#include <QDir>
#include <QFile>

#include "DataFileFixture.h"
#include "modPublic.h"
#include "flow/DataFile.h"
#include "stages/StageReader.h"

using namespace zentile;
using Kind = StageReadError::Kind;

Q_DECLARE_METATYPE(std::string)

class tst_stages : public QObject {
    Q_OBJECT
private slots:
    void readStage_data();
    void readStage();
    void loadStageWritesCellsOnlyOnSuccess();
    void loadStageReportsFileProblems();
    void errorMessageNamesFileStageAndLine();
};

namespace {
constexpr int kNone = -1;
}

void tst_stages::readStage_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("stage");
    QTest::addColumn<int>("size");
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<int>("error");   // a StageReadError::Kind, or kNone
    QTest::addColumn<int>("line");

    const QList<int> s321{0, 1, 0, 1, 1, 1, 0, 1, 0};
    QTest::newRow("block with comment, next header")
        << QByteArray("// 3x3 2 colours\r\nS321\r\n0#1#0\r\n1#1#1\r\n0#1#0\r\nS322\r\n1#1#1\r\n")
        << "S321" << 3 << s321 << kNone << 0;
    QTest::newRow("rows on one line, separated by commas")
        << QByteArray("S321\r\n0#1#0,1#1#1,0#1#0\r\n") << "S321" << 3 << s321 << kNone << 0;
    QTest::newRow("LF and CR line ends, tabs and blanks")
        << QByteArray("S321\n\t0 # 1#0\r  1#1#1\n0#1# 0 ") << "S321" << 3 << s321 << kNone << 0;
    QTest::newRow("quoted records hold commas; text after the quote is dropped")
        << QByteArray("\"S321\"\r\n\"0#1#0\"junk,1#1#1\r\n\"0#1#0\"\r\n") << "S321" << 3 << s321 << kNone << 0;
    QTest::newRow("quoted record spans a comma")
        << QByteArray("S321\r\n\"0#1#0#,\"\r\n1#1#1\r\n0#1#0\r\n") << "S321" << 3 << s321 << kNone << 0;
    QTest::newRow("extra fields are ignored")
        << QByteArray("S321\r\n0#1#0#7#x\r\n1#1#1#\r\n0#1#0#0\r\n") << "S321" << 3 << s321 << kNone << 0;
    QTest::newRow("comment inside a block keeps the index")
        << QByteArray("S321\r\n0#1#0\r\n/ note\r\n1#1#1\r\n0#1#0\r\n") << "S321" << 3 << s321 << kNone << 0;
    QTest::newRow("header with trailing text")
        << QByteArray("S321 the first stage\r\n0#1#0\r\n1#1#1\r\n0#1#0\r\n") << "S321" << 3 << s321 << kNone << 0;
    QTest::newRow("duplicate header continues the running index")
        << QByteArray("S321\r\n0#1#0\r\nS322\r\n5#5#5\r\nS321\r\n1#1#1\r\n0#1#0\r\n") << "S321" << 3 << s321
        << kNone << 0;
    QTest::newRow("last block of the file, no final line end")
        << QByteArray("S322\r\nx\r\nS321\r\n0#1#0\r\n1#1#1\r\n0#1#0") << "S321" << 3 << s321 << kNone << 0;
    QTest::newRow("rows before the first header and of other stages are not read")
        << QByteArray("garbage\r\n1#2\r\nS123\r\nnot a number\r\nS321\r\n0#1#0\r\n1#1#1\r\n0#1#0\r\n") << "S321" << 3
        << s321 << kNone << 0;
    QTest::newRow("lower-case s is a row, not a header")
        << QByteArray("S321\r\n0#1#0\r\n1#1#1\r\n0#1#0\r\ns322\r\n") << "S321" << 3 << QList<int>{}
        << int(Kind::NotANumber) << 5;
    QTest::newRow("missing stage reads nothing")
        << QByteArray("S321\r\n0#1#0\r\n") << "S531" << 5 << QList<int>{} << kNone << 0;
    QTest::newRow("header of three characters never matches")
        << QByteArray("S32\r\n0#1#0\r\n") << "S321" << 3 << QList<int>{} << kNone << 0;
    QTest::newRow("rows beyond the board go on filling")
        << QByteArray("S321\r\n0#1#0\r\n1#1#1\r\n0#1#0\r\n3#3#3\r\n") << "S321" << 3 << (s321 + QList<int>{3, 3, 3})
        << kNone << 0;
    QTest::newRow("values outside the colour range are kept")
        << QByteArray("S321\r\n0#-1#9\r\n+2#32767#-32768\r\n") << "S321" << 3 << QList<int>{0, -1, 9, 2, 32767, -32768}
        << kNone << 0;
    QTest::newRow("empty file") << QByteArray() << "S321" << 3 << QList<int>{} << kNone << 0;
    QTest::newRow("UTF-8 byte order mark before the first header")
        << QByteArray("\xEF\xBB\xBFS321\r\n0#1#0\r\n1#1#1\r\n0#1#0\r\n") << "S321" << 3 << s321 << kNone << 0;

    // Broken limits: the row's leading fields are read, then the problem is reported.
    QTest::newRow("short row")
        << QByteArray("S321\r\n0#1#0\r\n1#1\r\n") << "S321" << 3 << QList<int>{} << int(Kind::ShortRow) << 3;
    QTest::newRow("blank line inside a block is an empty row")
        << QByteArray("S321\r\n0#1#0\r\n\r\n1#1#1\r\n") << "S321" << 3 << QList<int>{} << int(Kind::NotANumber) << 3;
    QTest::newRow("empty field")
        << QByteArray("S321\r\n0##0\r\n") << "S321" << 3 << QList<int>{} << int(Kind::NotANumber) << 2;
    QTest::newRow("word") << QByteArray("// x\r\nS321\r\n0#1#red\r\n") << "S321" << 3 << QList<int>{}
                          << int(Kind::NotANumber) << 3;
    QTest::newRow("decimal point")
        << QByteArray("S321\r\n0#1.5#0\r\n") << "S321" << 3 << QList<int>{} << int(Kind::NotANumber) << 2;
    QTest::newRow("beyond 16 bits")
        << QByteArray("S321\r\n0#32768#0\r\n") << "S321" << 3 << QList<int>{} << int(Kind::NotANumber) << 2;
    QTest::newRow("below 16 bits")
        << QByteArray("S321\n0#-32769#0\n") << "S321" << 3 << QList<int>{} << int(Kind::NotANumber) << 2;
    QTest::newRow("line counted across a quoted record")
        << QByteArray("S320\r\n\"a,\r\nb\"\r\nS321\r\n1#x#1\r\n") << "S321" << 3 << QList<int>{} << int(Kind::NotANumber)
        << 5;

    QByteArray fiftyOne = "S741\r\n";
    for (int row = 0; row < 8; ++row)
        fiftyOne += "1#1#1#1#1#1#1\r\n";   // 56 values for a 7x7 board
    QTest::newRow("more than 50 values")
        << fiftyOne << "S741" << 7 << QList<int>{} << int(Kind::TooManyValues) << 9;

    QByteArray exactlyFifty = "S341\r\n";
    for (int row = 0; row < 16; ++row)
        exactlyFifty += "2#2#2\r\n";
    exactlyFifty += "2#2\r\n";   // 48 values, then 2 more; the 51st is refused before its field is looked for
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

    const StageReadResult result = ReadStage(std::string_view(text.constData(), text.size()), stage.toStdString(), size);
    if (error == kNone) {
        QVERIFY2(!result.error, "unexpected error");
        QList<int> read;
        for (int i = 0; i < result.values.count; ++i)
            read << result.values.states[i];
        QCOMPARE(read, values);
    } else {
        QVERIFY(result.error);
        QCOMPARE(int(result.error->kind), error);
        QCOMPARE(result.error->line, line);
    }
}

void tst_stages::loadStageWritesCellsOnlyOnSuccess()
{
    modPublic::ResetToProgramStart();
    modPublic::BoardSize = 3;
    test::WriteDataFile(test::DataLines({"S331", "1#2#0", "2#2#2", "0#1#2", "S332", "1#x#1"}));

    QVERIFY(!LoadStage("S331"));
    const int expected[] = {1, 2, 0, 2, 2, 2, 0, 1, 2};
    for (int i = 0; i < 9; ++i)
        QCOMPARE(modPublic::Cells[i].State, int16_t(expected[i]));
    QCOMPARE(modPublic::Cells[9].State, int16_t(0));

    // A stage that fails half-way leaves the cells as they were.
    modPublic::ResetToProgramStart();
    modPublic::BoardSize = 3;
    const auto error = LoadStage("S332");
    QVERIFY(error);
    QCOMPARE(error->kind, Kind::NotANumber);
    for (const auto& cell : modPublic::Cells)
        QCOMPARE(cell.State, int16_t(0));
    test::RemoveDataFile();
}

void tst_stages::loadStageReportsFileProblems()
{
    modPublic::ResetToProgramStart();
    modPublic::BoardSize = 3;

    test::RemoveDataFile();
    QCOMPARE(LoadStage("S321")->kind, Kind::FileMissing);

    QVERIFY(QDir().mkpath(test::DataFileOnDisk()));
    QCOMPARE(LoadStage("S321")->kind, Kind::FileUnreadable);
    test::RemoveDataFile();

    if (geteuid() != 0) {   // root reads any file whatever its permissions
        test::WriteDataFile(test::DataLines({"S321", "0#1#0"}));
        QFile::setPermissions(test::DataFileOnDisk(), QFileDevice::Permissions());
        QCOMPARE(LoadStage("S321")->kind, Kind::FileUnreadable);
        test::RemoveDataFile();
    }
}

void tst_stages::errorMessageNamesFileStageAndLine()
{
    const std::filesystem::path file = "/games/Zentile.dat";
    const QString shortRow = QString::fromStdString(
        DescribeStageError({Kind::ShortRow, 12, {}}, file, "S531"));
    QVERIFY(shortRow.contains("/games/Zentile.dat"));
    QVERIFY(shortRow.contains("S531"));
    QVERIFY(shortRow.contains("12"));

    const QString missing = QString::fromStdString(DescribeStageError({Kind::FileMissing, 0, {}}, file, "S321"));
    QVERIFY(missing.contains("見つかりません"));
    QVERIFY(!missing.contains("行:"));

    // A runaway field is shortened, not pasted whole into the message.
    const QString longField = QString::fromStdString(
        DescribeStageError({Kind::NotANumber, 3, std::string(100000, 'x')}, file, "S321"));
    QVERIFY(longField.size() < 400);
}

QTEST_GUILESS_MAIN(tst_stages)
#include "tst_stages.moc"

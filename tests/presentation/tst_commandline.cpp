// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

// The game's command line: --symbols, --help, --version, Qt's own options
// passed through, and the refusal of anything else. The built program is run
// too, without a display, to show that --help and --version need none.

#include <QtTest>

#include <QProcess>

#include <csignal>
#include <unistd.h>

#include "desktop/CommandLine.h"

using namespace zentile;

namespace {

// What a row of readsArguments_data expects: Plays means no exit code and nothing printed, Answers
// means exit code 0 with text on standard output, Refuses means exit code 2 with text on standard
// error. The rows cast it to int because the column is declared as int.
enum Outcome { Plays, Answers, Refuses };

// Copies this process's environment and takes out the variables that name a display or a platform
// plugin. The rest stays, so the child still finds its libraries. QT_QPA_PLATFORM has to go too: a
// test run under "offscreen" would hand that on, and the child could then start a QApplication
// without a display.
QProcessEnvironment WithoutDisplay()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    return env;
}

} // namespace

// QtTest pairs each slot ending in _data with the slot of the same name and runs the latter once
// per row; initTestCase runs before them all.
class tst_commandline : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void readsArguments_data();
    void readsArguments();
    void helpIsBilingualAndListsEveryOption();
    void programAnswersWithoutDisplay_data();
    void programAnswersWithoutDisplay();
    void unwritableOutputIsReported_data();
    void unwritableOutputIsReported();
};

// Holds for this process only, where the rows expect "Zentile 9.8.7". The child processes report
// their own version, which is compared with ZENTILE_EXPECTED_VERSION.
void tst_commandline::initTestCase()
{
    QCoreApplication::setApplicationName("Zentile");
    QCoreApplication::setApplicationVersion("9.8.7");
}

void tst_commandline::readsArguments_data()
{
    // The values streamed into a row must follow this order and these types, and QFETCH must
    // repeat the names and types.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("outcome");
    // Compared for the Plays rows only.
    QTest::addColumn<bool>("symbols");
    QTest::addColumn<QString>("output"); // a piece of what is printed

    QTest::newRow("nothing") << QStringList{} << int(Plays) << false << "";
    QTest::newRow("symbols") << QStringList{"--symbols"} << int(Plays) << true << "";
    QTest::newRow("symbols twice") << QStringList{"--symbols", "--symbols"} << int(Plays) << true << "";
    // Covers the three forms a Qt option takes: value as the next argument, value after "=", and
    // no value. --symbols stands between them and must still be found.
    QTest::newRow("with Qt options") << QStringList{"-platform", "offscreen",        "--symbols", "-style=fusion",
                                                    "-reverse",  "-qwindowgeometry", "+0+0"}
                                     << int(Plays) << true << "";
    // ":5" and "abc" must be taken as the values of the options before them; left over, they would
    // be refused like the stray "Zentile.dat" below.
    QTest::newRow("Qt options alone") << QStringList{"-display", ":5", "-session", "abc", "-widgetcount"} << int(Plays)
                                      << false << "";
    // Every option of QGuiApplication, QApplication and the X11 platform in Qt 6.4.
    QTest::newRow("every Qt option") << QStringList{"-platform",
                                                    "xcb",
                                                    "-platformpluginpath",
                                                    "/p",
                                                    "-platformtheme",
                                                    "gtk3",
                                                    "-plugin",
                                                    "evdev",
                                                    "-qmljsdebugger=port:1234",
                                                    "-qwindowgeometry",
                                                    "100x100",
                                                    "-qwindowicon",
                                                    "z.png",
                                                    "-qwindowtitle",
                                                    "Z",
                                                    "-reverse",
                                                    "-session",
                                                    "s1",
                                                    "-display",
                                                    ":0",
                                                    "-geometry",
                                                    "+1+1",
                                                    "-title",
                                                    "Zen",
                                                    "-icon",
                                                    "zen.png",
                                                    "-name",
                                                    "zen",
                                                    "-style",
                                                    "fusion",
                                                    "-stylesheet",
                                                    "a.qss",
                                                    "-widgetcount",
                                                    "-nograb",
                                                    "-dograb",
                                                    "-sync"}
                                     << int(Plays) << false << "";
    QTest::newRow("help") << QStringList{"--help"} << int(Answers) << false << "Usage: Zentile [--symbols]";
    QTest::newRow("short help with symbols") << QStringList{"--symbols", "-h"} << int(Answers) << true << "使い方:";
    QTest::newRow("version") << QStringList{"--version"} << int(Answers) << false << "Zentile 9.8.7\n";
    QTest::newRow("short version") << QStringList{"-v", "-platform", "xcb"} << int(Answers) << false
                                   << "Zentile 9.8.7\n";
    // Help wins even when it comes second.
    QTest::newRow("help before version") << QStringList{"--version", "--help"} << int(Answers) << false << "Usage:";
    QTest::newRow("unknown") << QStringList{"--colour-blind"} << int(Refuses) << false
                             << "Zentile: unknown option '--colour-blind' / 不明なオプション「--colour-blind」\nUsage:";
    QTest::newRow("unknown short") << QStringList{"--symbols", "-x"} << int(Refuses) << false << "option '-x'";
    // One unknown option refuses the whole line, although help was asked for first.
    QTest::newRow("unknown beats help") << QStringList{"--help", "--nope"} << int(Refuses) << false << "'--nope'";
    QTest::newRow("value on a switch") << QStringList{"--symbols=yes"} << int(Refuses) << false << "--symbols";
    // -platform is last, so no argument is left to be its value.
    QTest::newRow("Qt option without value")
        << QStringList{"--symbols", "-platform"} << int(Refuses) << false << "platform";
    QTest::newRow("stray argument") << QStringList{"Zentile.dat"} << int(Refuses) << false
                                    << "unexpected argument 'Zentile.dat'";
}

void tst_commandline::readsArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, outcome);
    QFETCH(bool, symbols);
    QFETCH(QString, output);

    // The list begins with the program's path, as in argv. The usage is expected to say "Zentile",
    // without the directory.
    const CommandLine line = ReadCommandLine(QStringList{"/usr/games/Zentile"} + arguments);
    switch (outcome) {
    case Plays:
        // An empty exitCode means that the game goes on to start; an optional holding 0 means that
        // it ends successfully, so the two must not be confused.
        QVERIFY(!line.exitCode);
        QVERIFY(line.standardOutput.isEmpty() && line.standardError.isEmpty());
        QCOMPARE(line.look == CellLook::ColourAndSymbol, symbols);
        break;
    case Answers:
        QCOMPARE(line.exitCode, std::optional<int>(0));
        QVERIFY2(line.standardOutput.contains(output), qPrintable(line.standardOutput));
        QVERIFY(line.standardError.isEmpty());
        break;
    case Refuses:
        QCOMPARE(line.exitCode, std::optional<int>(2));
        QVERIFY(line.standardOutput.isEmpty());
        QVERIFY2(line.standardError.contains(output), qPrintable(line.standardError));
        // One line of error, then the usage.
        QVERIFY2(line.standardError.section('\n', 1).startsWith("Usage: Zentile"), qPrintable(line.standardError));
        break;
    }
}

void tst_commandline::helpIsBilingualAndListsEveryOption()
{
    // The program name is in lower case here, unlike the application name set in initTestCase, so
    // the usage must repeat the name from the argument list.
    const QString help = ReadCommandLine({"zentile", "--help"}).standardOutput;
    for (const char* piece :
         {"Usage: zentile", "使い方: zentile", "--symbols", "-h, --help", "-v, --version", "記号", "-platform"})
        QVERIFY2(help.contains(QString::fromUtf8(piece)), piece);
    // A terminal's width: nothing wider than 80 columns (a CJK character takes two).
    for (const QString& line : help.split('\n')) {
        int columns = 0;
        // Characters from U+2E80 upwards count as two columns: "使い方:" is 3 x 2 + 1 = 7. The loop
        // sees UTF-16 units, so a character outside the basic plane would count as four.
        for (QChar c : line)
            columns += c.unicode() >= 0x2E80 ? 2 : 1;
        QVERIFY2(columns <= 80, qPrintable(line));
    }
}

void tst_commandline::programAnswersWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    // In both output columns an empty text means that the stream must stay empty.
    QTest::addColumn<QString>("standardOutput"); // a piece of it
    QTest::addColumn<QString>("standardError");

    QTest::newRow("help") << QStringList{"--help", "--symbols"} << 0 << "使い方:"
                          << "";
    // The macro must be a string literal, since it is joined to its neighbours. The line break
    // right after it makes a longer version text fail.
    QTest::newRow("version") << QStringList{"--version"} << 0 << "Zentile " ZENTILE_EXPECTED_VERSION "\n"
                             << "";
    QTest::newRow("unknown") << QStringList{"-platform", "offscreen", "--bogus"} << 2 << ""
                             << "unknown option '--bogus'";
}

// Without a display QApplication could not start: an answer at all shows
// that none was made, so no window, no attract loop, no stage file.
void tst_commandline::programAnswersWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, standardOutput);
    QFETCH(QString, standardError);

    QProcess program;
    program.setProcessEnvironment(WithoutDisplay());
    program.start(QStringLiteral(ZENTILE_PROGRAM), arguments);
    // False if the program never started or still runs after 30 seconds, as it would if it entered
    // an event loop instead of answering.
    QVERIFY(program.waitForFinished(30000));
    const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    // Comes before the exit code, which means nothing after a crash.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == exitCode, qPrintable(err));
    QVERIFY2(out.contains(standardOutput), qPrintable(out));
    QVERIFY2(err.contains(standardError), qPrintable(err));
    // Every string contains the empty one, so the contains() checks above cannot show that a
    // stream stayed silent.
    if (standardOutput.isEmpty())
        QVERIFY(out.isEmpty());
    if (standardError.isEmpty())
        QVERIFY2(err.isEmpty(), qPrintable(err));
}

void tst_commandline::unwritableOutputIsReported_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("closedPipe"); // else /dev/full
    for (const char* option : {"--help", "--version"}) {
        // /dev/full fails each write with "no space left", while a pipe without a reader fails
        // with "broken pipe"; both options are tried against both.
        QTest::addRow("%s > /dev/full", option) << option << false;
        QTest::addRow("%s | closed pipe", option) << option << true;
    }
}

// An answer that cannot be written is a failure, said in one line.
void tst_commandline::unwritableOutputIsReported()
{
    QFETCH(QString, option);
    QFETCH(bool, closedPipe);

    QProcess program;
    program.setProcessEnvironment(WithoutDisplay());
    int ends[2] = {-1, -1};
    if (closedPipe) {
        // The read end is closed before the program starts, so no process holds it and the first
        // write to the pipe fails.
        QVERIFY(::pipe(ends) == 0);
        ::close(ends[0]);
        // The modifier runs in the child between fork and exec. dup2 puts the pipe in place of the
        // standard output QProcess had set up, and an ignored SIGPIPE stays ignored across exec.
        // With the default action the signal would kill the program before it could report the
        // error, and the NormalExit check would fail.
        const int writeEnd = ends[1];
        // A reader that has gone away, seen by a program that ignores SIGPIPE.
        program.setChildProcessModifier([writeEnd] {
            ::dup2(writeEnd, STDOUT_FILENO);
            ::signal(SIGPIPE, SIG_IGN);
        });
    } else {
        program.setStandardOutputFile(QStringLiteral("/dev/full"));
    }
    program.start(QStringLiteral(ZENTILE_PROGRAM), {option});
    QVERIFY(program.waitForFinished(30000));
    // The write end must stay open until the child has been started, because the child duplicates
    // its inherited copy.
    if (closedPipe)
        ::close(ends[1]);
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    // 1 tells a failed write apart from a refused command line, which gives 2.
    QVERIFY2(program.exitCode() == 1, qPrintable(err));
    // Exactly one line break: the message stands alone, without the usage that follows a refusal.
    QCOMPARE(err.count('\n'), 1);
    // Only the start is compared, as the reason after the colon depends on how the write failed.
    QVERIFY2(err.startsWith("zentile: cannot write to standard output: "), qPrintable(err));
}

// The moc file included below holds the slot table through which QtTest finds the tests; it needs
// the full class definition, so it stays at the end.
QTEST_MAIN(tst_commandline)
#include "tst_commandline.moc"

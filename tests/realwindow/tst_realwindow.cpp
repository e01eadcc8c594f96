// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

// Runs the built program in a real X server (the test runs under xvfb-run),
// drives it with xdotool like a player would, and checks screenshots:
// the title screen at start, the 3x3 board of stage S321, a keyboard game
// through S321 into S322 with the focus mark, what a screen reader gets over
// the accessibility bus, the version dialog, and then, started again with
// --symbols over a stage of every state, the shapes on the cells.
// The steps build on each other and run in order. Screenshots are kept in
// screenshots/ beside this test program, or in the folder ZENTILE_SCREENSHOTS names.
//
// The program is the one in the build folder, or the one ZENTILE_PROGRAM
// names (the install test runs an installed copy through its link in the
// command folder, games/ unless configured otherwise).
// It starts in an empty folder of its own, so nothing depends on the working
// folder, and S321 is compared with the stage file the program reads (beside
// the real executable, or the player's own copy for an installed game).

#include <QtTest>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>

#include "stages/StageFileLocation.h"

namespace {

constexpr int kClientHeight = 249; // main window below its menu bar, status bar included
constexpr int kCell = 33;
const QColor kLavender(192, 192, 255);

struct WindowBox {
    qulonglong id = 0;
    QRect rect;
};

QString Xdotool(const QStringList& args)
{
    QProcess p;
    p.start("xdotool", args);
    if (!p.waitForFinished(10000))
        return {};
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

QList<qulonglong> ProgramWindows()
{
    QList<qulonglong> ids;
    for (const QString& line :
         Xdotool({"search", "--onlyvisible", "--name", "^Zentile$"}).split('\n', Qt::SkipEmptyParts))
        ids << line.toULongLong();
    return ids;
}

WindowBox Geometry(qulonglong id)
{
    QMap<QString, int> values;
    for (const QString& line : Xdotool({"getwindowgeometry", "--shell", QString::number(id)}).split('\n')) {
        const QStringList pair = line.split('=');
        if (pair.size() == 2)
            values[pair[0]] = pair[1].toInt();
    }
    return {id, QRect(values["X"], values["Y"], values["WIDTH"], values["HEIGHT"])};
}

// (No --sync: it would wait forever when the pointer is already there.)
void ClickAt(QPoint p)
{
    Xdotool({"mousemove", QString::number(p.x()), QString::number(p.y())});
    QTest::qWait(100);
    Xdotool({"click", "1"});
}

void Keys(const QStringList& keys)
{
    for (const QString& key : keys) {
        Xdotool({"key", key});
        QTest::qWait(150);
    }
}

QImage Grab(const QRect& area)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
}

bool Near(const QColor& a, const QColor& b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

// The state a cell's colour shows: 0 grey, 1 red, 2 green, 3 blue; -1 for none.
// Push buttons are drawn with a soft gradient, so the dominant channel decides.
int StateOfColour(const QColor& c)
{
    const int r = c.red(), g = c.green(), b = c.blue();
    if (r - std::max(g, b) > 60)
        return 1;
    if (g - std::max(r, b) > 60)
        return 2;
    if (b - std::max(r, g) > 60)
        return 3;
    if (std::max({r, g, b}) - std::min({r, g, b}) < 24)
        return 0;
    return -1;
}

int CountPixels(const QImage& image, const QRect& area, const std::function<bool(QColor)>& test)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += test(image.pixelColor(x, y));
    return n;
}

// The program icon at the given place: grey corners and centre, red top and
// bottom middle, green left and right middle.
// The sizes of the pictures in a window's _NET_WM_ICON, as xprop reads it:
// width, height, then width times height pixels, for each picture.
QList<int> WindowIconSizes(qulonglong id)
{
    QProcess xprop;
    xprop.start("xprop", {"-id", QString::number(id), "-notype", "32c", "_NET_WM_ICON"});
    if (!xprop.waitForFinished(10000))
        return {};
    const QString text = QString::fromLatin1(xprop.readAllStandardOutput());
    const QStringList values = text.mid(text.indexOf('=') + 1).split(',', Qt::SkipEmptyParts);
    QList<int> sizes;
    for (qsizetype at = 0; at + 1 < values.size();) {
        const int width = values[at].trimmed().toInt(), height = values[at + 1].trimmed().toInt();
        if (width <= 0 || height <= 0)
            return {};
        sizes << width;
        at += 2 + qsizetype(width) * height;
    }
    return sizes;
}

QString IconProblem(const QImage& image, QPoint topLeft)
{
    const int centres[3] = {9, 24, 39};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const QColor c = image.pixelColor(topLeft + QPoint(centres[col], centres[row]));
            const int expected = (col == 1 && row != 1) ? 1 : (row == 1 && col != 1) ? 2 : 0;
            if (StateOfColour(c) != expected)
                return QString("icon cell %1,%2 is %3").arg(row).arg(col).arg(c.name());
        }
    }
    return {};
}

// The start states of a 3x3 stage, read from the data file beside the program.
QList<int> StageStates(const QString& dataFile, const QString& stage)
{
    QFile file(dataFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QStringList lines = QString::fromLatin1(file.readAll()).split('\n');
    QList<int> states;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].trimmed() != stage)
            continue;
        for (int row = 1; row <= 3 && i + row < lines.size(); ++row)
            for (const QString& cell : lines[i + row].trimmed().split('#'))
                states << cell.toInt();
        break;
    }
    return states;
}

// The cells to press, in order, that make a 2-colour 3x3 board one colour.
QList<int> Solve3x3(const QList<int>& states)
{
    for (int presses = 0; presses < 512; ++presses) {
        QList<int> board = states;
        for (int k = 0; k < 9; ++k) {
            if (!(presses & (1 << k)))
                continue;
            for (int i = 0; i < 9; ++i) {
                const bool beside = std::abs(i / 3 - k / 3) + std::abs(i % 3 - k % 3) == 1;
                if (i == k || beside)
                    board[i] = 1 - board[i];
            }
        }
        if (board.count(board[0]) == 9) {
            QList<int> cells;
            for (int k = 0; k < 9; ++k)
                if (presses & (1 << k))
                    cells << k;
            return cells;
        }
    }
    return {};
}

// The arrow keys from one cell of a 3x3 board to another.
QStringList ArrowsBetween(int from, int to)
{
    QStringList keys;
    const int rows = to / 3 - from / 3, cols = to % 3 - from % 3;
    for (int i = 0; i < std::abs(rows); ++i)
        keys << (rows > 0 ? "Down" : "Up");
    for (int i = 0; i < std::abs(cols); ++i)
        keys << (cols > 0 ? "Right" : "Left");
    return keys;
}

// Whether the cell at the given place of the shot wears the focus mark: a
// black ring four pixels in from its edge with a white ring inside it.
bool HasFocusMark(const QImage& shot, QPoint cellTopLeft)
{
    const int mid = kCell / 2;
    for (const auto& [outer, inner] :
         {std::pair{QPoint(4, mid), QPoint(5, mid)}, std::pair{QPoint(mid, 4), QPoint(mid, 5)},
          std::pair{QPoint(kCell - 5, mid), QPoint(kCell - 6, mid)}}) {
        if (shot.pixelColor(cellTopLeft + outer) != QColor(Qt::black)
            || shot.pixelColor(cellTopLeft + inner) != QColor(Qt::white))
            return false;
    }
    return true;
}

// Lists what the accessibility bus shows of the running program, one
// "role|name|description" line per object, through the AT-SPI client that
// screen readers use.
const char* const kListAccessibleObjects = R"(
import sys, pyatspi
desktop = pyatspi.Registry.getDesktop(0)
def walk(node, depth):
    print("%s|%s|%s" % (node.getRoleName(), node.name, node.description))
    if depth < 12:
        for i in range(node.childCount):
            walk(node.getChildAtIndex(i), depth + 1)
for i in range(desktop.childCount):
    app = desktop.getChildAtIndex(i)
    if app is not None and app.name == "Zentile":
        walk(app, 0)
)";

} // namespace

class tst_realwindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void titleScreenAtStart();
    void boardAfterChoosingMode();
    void keyboardPlayThrough();
    void screenReaderView();
    void versionDialog();
    void symbolsOnEveryColour();
    void cleanupTestCase();

private:
    QPoint ClientOrigin() const { return {main_.rect.x(), main_.rect.bottom() + 1 - kClientHeight}; }
    QPoint FirstMenu() const { return {main_.rect.x() + 12, (main_.rect.y() + ClientOrigin().y()) / 2}; }
    void Save(const QImage& shot, const QString& name) { QVERIFY(shot.save(shots_.filePath(name))); }
    bool ChooseFromMenu(const QStringList& keys, const std::function<bool()>& done);
    void StartProgram(const QString& path, const QStringList& arguments);
    // The Zentile.dat the program reads: beside its real executable, also
    // when it was started through a link, or the player's own for an
    // installed game.
    QString DataFile() const
    {
        const QString folder = QFileInfo(QFileInfo(program_.program()).canonicalFilePath()).absolutePath();
        return QString::fromStdString(zentile::StageFileLocation(folder.toStdString()).string());
    }
    void StopProgram();

    QProcess program_;
    QTemporaryDir workingFolder_;
    WindowBox main_;
    QDir shots_;
};

// Opens the first menu with a click and walks on with the keys, until done()
// holds. A busy machine may open a menu late and lose the keys; then the
// menus are closed and the walk starts again.
bool tst_realwindow::ChooseFromMenu(const QStringList& keys, const std::function<bool()>& done)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        Keys({"Escape", "Escape", "Escape"});
        ClickAt(FirstMenu());
        QTest::qWait(400 * (attempt + 1));
        Keys(keys);
        QDeadlineTimer deadline(8000);
        while (!deadline.hasExpired()) {
            if (done())
                return true;
            QTest::qWait(100);
        }
    }
    return false;
}

void tst_realwindow::initTestCase()
{
    QVERIFY2(!QStandardPaths::findExecutable("xdotool").isEmpty(), "xdotool is missing (scripts/setup.sh installs it)");
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    // The web page's test compares its own screenshots with these, so a run
    // against another program (the install test's) keeps its shots apart.
    shots_.setPath(qEnvironmentVariable("ZENTILE_SCREENSHOTS",
                                        QDir(QCoreApplication::applicationDirPath()).filePath("screenshots")));
    QVERIFY(shots_.mkpath("."));

    const QString program = qEnvironmentVariable("ZENTILE_PROGRAM", QStringLiteral(ZENTILE_PROGRAM));
    QVERIFY2(QFileInfo(program).isExecutable(), qPrintable(program));
    QVERIFY(workingFolder_.isValid());
    StartProgram(program, {});
}

void tst_realwindow::StartProgram(const QString& path, const QStringList& arguments)
{
    program_.setProgram(path);
    program_.setArguments(arguments);
    program_.setWorkingDirectory(workingFolder_.path());
    program_.setProcessChannelMode(QProcess::ForwardedChannels);
    // The program talks to the accessibility bus as it would with a screen reader running.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    program_.setProcessEnvironment(environment);
    program_.start();
    QVERIFY(program_.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(ProgramWindows().size() == 1, 20000);
    main_ = Geometry(ProgramWindows().first());
    QCOMPARE(main_.rect.width(), 231);
}

void tst_realwindow::StopProgram()
{
    if (program_.state() == QProcess::NotRunning)
        return;
    program_.terminate();
    if (!program_.waitForFinished(5000)) {
        program_.kill();
        program_.waitForFinished(5000);
    }
}

void tst_realwindow::titleScreenAtStart()
{
    const QRect client(ClientOrigin(), QSize(231, kClientHeight));
    // Wait for the first paint, then keep what the player sees.
    QTRY_VERIFY_WITH_TIMEOUT(Near(Grab(client).pixelColor(3, 125), kLavender, 2), 10000);
    const QImage shot = Grab(client);
    Save(Grab(main_.rect), "1-title.png");

    for (QPoint p : {QPoint(3, 125), QPoint(225, 120), QPoint(60, 160), QPoint(180, 160)})
        QVERIFY2(Near(shot.pixelColor(p), kLavender, 2), qPrintable(shot.pixelColor(p).name()));
    // "Z e n" in red, the emblem below the title.
    const int red = CountPixels(shot, QRect(8, 8, 217, 65), [](QColor c) { return StateOfColour(c) == 1; });
    QVERIFY2(red > 100, qPrintable(QString::number(red)));
    const QString icon = IconProblem(shot, QPoint(91, 136));
    QVERIFY2(icon.isEmpty(), qPrintable(icon));

    // The window system has the program icon in the sizes window icons are
    // drawn at, for task switchers and title bars.
    const QList<int> iconSizes{16, 24, 32, 48, 64};
    QTRY_COMPARE_WITH_TIMEOUT(WindowIconSizes(main_.id), iconSizes, 5000);
}

void tst_realwindow::boardAfterChoosingMode()
{
    const QList<int> expected = StageStates(DataFile(), "S321");
    QCOMPARE(expected.size(), 9);

    const QRect client(ClientOrigin(), QSize(231, kClientHeight));
    auto shownStates = [&client] {
        const QImage shot = Grab(client);
        QList<int> states;
        for (int i = 0; i < 9; ++i)
            states << StateOfColour(shot.pixelColor((i % 3) * kCell + kCell / 2, (i / 3) * kCell + kCell / 2));
        return states;
    };
    // ゲーム › スタート › ３×３ › 2色.
    ChooseFromMenu({"Down", "Right", "Right", "Return"}, [&] { return shownStates() == expected; });
    QCOMPARE(shownStates(), expected);
    // Beside the 3x3 board the client area stays lavender.
    const QImage shot = Grab(client);
    QVERIFY(Near(shot.pixelColor(150, 50), kLavender, 2));
    QVERIFY(Near(shot.pixelColor(50, 150), kLavender, 2));
    Save(Grab(main_.rect), "2-board-S321.png");
}

void tst_realwindow::keyboardPlayThrough()
{
    const QList<int> s321 = StageStates(DataFile(), "S321");
    const QList<int> s322 = StageStates(DataFile(), "S322");
    QCOMPARE(s321.size(), 9);
    const QList<int> presses = Solve3x3(s321);
    QVERIFY(!presses.isEmpty());
    QCOMPARE(s322.size(), 9);

    const QRect client(ClientOrigin(), QSize(231, kClientHeight));
    const auto cellAt = [](int i) { return QPoint((i % 3) * kCell, (i / 3) * kCell); };
    const auto focusMarks = [&] {
        const QImage shot = Grab(client);
        QList<int> marked;
        for (int i = 0; i < 9; ++i)
            if (HasFocusMark(shot, cellAt(i)))
                marked << i;
        return marked;
    };

    // The stage started from the menu: the first cell has the focus, but
    // the mouse opened the menu, so no mark shows until a key is used.
    QCOMPARE(focusMarks(), QList<int>());
    Keys({"Right"});
    QTRY_COMPARE_WITH_TIMEOUT(focusMarks(), QList<int>{1}, 5000);
    Save(Grab(main_.rect), "4-focus-mark-S321.png");

    // Play S321 to its clear with the arrows and Space.
    int at = 1;
    for (int cell : presses) {
        Keys(ArrowsBetween(at, cell) << "space");
        at = cell;
    }
    // The clear, then the password of S322: Return closes each box.
    const auto otherWindow = [this] {
        for (qulonglong id : ProgramWindows())
            if (id != main_.id)
                return id;
        return qulonglong(0);
    };
    qulonglong previousBox = 0;
    for (int box = 0; box < 2; ++box) {
        QTRY_VERIFY_WITH_TIMEOUT(otherWindow() != 0 && otherWindow() != previousBox, 10000);
        previousBox = otherWindow();
        Save(Grab(main_.rect.adjusted(-150, -80, 150, 80)), QStringLiteral("5-box-%1.png").arg(box + 1));
        Keys({"Return"});
        QTRY_VERIFY_WITH_TIMEOUT(otherWindow() != previousBox, 10000);
    }
    QTRY_COMPARE_WITH_TIMEOUT(ProgramWindows().size(), 1, 10000);

    // S322 stands with the focus, and its mark, on its first cell.
    const auto shownStates = [&] {
        const QImage shot = Grab(client);
        QList<int> states;
        for (int i = 0; i < 9; ++i)
            states << StateOfColour(shot.pixelColor(cellAt(i) + QPoint(kCell / 2, kCell / 2)));
        return states;
    };
    QTRY_COMPARE_WITH_TIMEOUT(shownStates(), s322, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(focusMarks(), QList<int>{0}, 5000);
    Save(Grab(main_.rect), "6-next-stage-S322.png");

    // The mark on a grey and on a red cell of the new board, side by side.
    QImage strip(2 * kCell + 8, kCell, QImage::Format_RGB32);
    strip.fill(kLavender);
    QPainter painter(&strip);
    int placed = 0;
    for (int colour : {0, 1}) {
        const int cell = s322.indexOf(colour);
        if (cell < 0)
            continue;
        Keys(ArrowsBetween(at = focusMarks().value(0), cell));
        QTRY_COMPARE_WITH_TIMEOUT(focusMarks(), QList<int>{cell}, 5000);
        painter.drawImage(placed++ * (kCell + 8), 0, Grab(QRect(client.topLeft() + cellAt(cell), QSize(kCell, kCell))));
    }
    painter.end();
    Save(strip.scaled(strip.size() * 4), "7-focus-mark-grey-red-x4.png");
    QCOMPARE(shownStates(), s322); // moving pressed nothing
}

void tst_realwindow::screenReaderView()
{
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        QSKIP("no session bus: run under dbus-run-session, as ctest does");
    // Stage S322 stands, the focus on its first cell (keyboardPlayThrough).
    QStringList objects;
    QDeadlineTimer deadline(15000);
    while (!deadline.hasExpired()) {
        QProcess client;
        client.start("/usr/bin/python3", {"-c", kListAccessibleObjects});
        QVERIFY(client.waitForFinished(20000));
        QVERIFY2(client.exitCode() == 0, client.readAllStandardError().constData());
        objects = QString::fromUtf8(client.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        if (objects.contains("label|S322|ステージ"))
            break;
        QTest::qWait(500);
    }
    // The status panels are heard with their text, their titles as descriptions.
    QVERIFY2(objects.contains("label|S322|ステージ"), qPrintable(objects.join('\n')));
    QVERIFY2(objects.contains("label|1ターン|ターン"), qPrintable(objects.join('\n')));
    // Each cell by its place and colour.
    int cells = 0;
    for (const QString& line : objects)
        cells += QRegularExpression("^push button\\|[1-3]行[1-3]列 (灰色|赤)\\|$").match(line).hasMatch();
    QCOMPARE(cells, 9);
    QVERIFY(objects.contains("image|Zentile のアイコン|"));
}

void tst_realwindow::versionDialog()
{
    // ヘルプ › バージョン情報: from the first menu one step right to ヘルプ.
    QVERIFY(ChooseFromMenu({"Right", "Down", "Return"}, [] { return ProgramWindows().size() == 2; }));
    qulonglong dialogId = 0;
    for (qulonglong id : ProgramWindows())
        if (id != main_.id)
            dialogId = id;
    const WindowBox dialog = Geometry(dialogId);
    QCOMPARE(dialog.rect.size(), QSize(349, 173));

    const auto painted = [&dialog] { return IconProblem(Grab(dialog.rect), QPoint(280, 16)).isEmpty(); };
    QTRY_VERIFY_WITH_TIMEOUT(painted(), 10000);
    const QImage shot = Grab(dialog.rect);
    Save(shot, "3-version.png");
    Save(Grab(main_.rect.united(dialog.rect)), "3-version-and-main.png");

    // Blue contact lines, dark "Zentile", the etched rule, the close button's caption.
    auto blue = [](QColor c) { return c.blue() > 180 && c.red() < 100 && c.green() < 100; };
    auto dark = [](QColor c) { return qGray(c.rgb()) < 80; };
    QVERIFY(CountPixels(shot, QRect(96, 72, 233, 17), blue) > 30);
    QVERIFY(CountPixels(shot, QRect(96, 88, 169, 17), blue) > 30);
    QVERIFY(CountPixels(shot, QRect(16, 16, 129, 17), dark) > 30);
    QVERIFY(CountPixels(shot, QRect(16, 136, 201, 25), dark) > 60);
    for (int x : {20, 240, 340}) {
        const int above = qGray(shot.pixel(x, 126)), shadow = qGray(shot.pixel(x, 127)),
                  light = qGray(shot.pixel(x, 128));
        QVERIFY2(shadow < above - 20 && light > shadow + 20,
                 qPrintable(QString("%1 %2 %3").arg(above).arg(shadow).arg(light)));
    }

    // "閉じる" closes the dialog; the program goes on with its main window.
    ClickAt(dialog.rect.topLeft() + QPoint(272 + 36, 136 + 12));
    QTRY_COMPARE_WITH_TIMEOUT(ProgramWindows(), QList<qulonglong>{main_.id}, 10000);
    QCOMPARE(program_.state(), QProcess::Running);
}

// The program again, with --symbols and a Qt option, copied beside a stage
// S321 that holds every state and a stray one: each cell keeps its colour at
// the rim and shows its shape, black or white, at the centre.
void tst_realwindow::symbolsOnEveryColour()
{
    StopProgram();
    QTRY_VERIFY_WITH_TIMEOUT(ProgramWindows().isEmpty(), 10000);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString program = folder.filePath(QFileInfo(QStringLiteral(ZENTILE_PROGRAM)).fileName());
    QVERIFY(QFile::copy(QStringLiteral(ZENTILE_PROGRAM), program));
    QFile data(folder.filePath("Zentile.dat"));
    QVERIFY(data.open(QIODevice::WriteOnly));
    data.write("S321\r\n0#1#2\r\n3#7#0\r\n1#2#3\r\n");
    data.close();
    StartProgram(program, {"--symbols", "-platform", "xcb", "--symbols"});

    // The rim of each cell and its centre: red and green carry black shapes,
    // blue and the stray dark grey white ones, state 0 none.
    enum Shade { Face, Red, Green, Blue, Dark, Black, White };
    auto shadeOf = [](QColor c) {
        if (qGray(c.rgb()) < 30)
            return int(Black);
        if (std::min({c.red(), c.green(), c.blue()}) > 245)
            return int(White);
        const int state = StateOfColour(c);
        if (state == 0)
            return qGray(c.rgb()) < 100 ? int(Dark) : int(Face);
        return state < 0 ? -1 : state;
    };
    const QRect client(ClientOrigin(), QSize(231, kClientHeight));
    auto shades = [&](int offset) {
        const QImage shot = Grab(client);
        QList<int> found;
        for (int i = 0; i < 9; ++i)
            found << shadeOf(shot.pixelColor((i % 3) * kCell + offset, (i / 3) * kCell + offset));
        return found;
    };
    const QList<int> rims = {Face, Red, Green, Blue, Dark, Face, Red, Green, Blue};
    const QList<int> centres = {Face, Black, Black, White, White, Face, Black, Black, White};
    ChooseFromMenu({"Down", "Right", "Right", "Return"}, [&] { return shades(4) == rims; });
    QCOMPARE(shades(4), rims);
    QCOMPARE(shades(kCell / 2), centres);

    const QImage board = Grab(QRect(client.topLeft(), QSize(3 * kCell, 3 * kCell)));
    Save(Grab(main_.rect), "4-symbols.png");
    Save(board.scaled(board.size() * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation), "4-symbols-board-x4.png");
}

void tst_realwindow::cleanupTestCase()
{
    StopProgram();
}

QTEST_MAIN(tst_realwindow)
#include "tst_realwindow.moc"

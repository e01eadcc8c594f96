// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

// The symbols look, seen as a colour-blind player sees it. A 7x7 board with
// every state (and a stray one) is rendered by the real main window, passed
// through simulations of deuteranopia and protanopia (Machado, Oliveira and
// Fernandes 2009, severity 1.0, in linear RGB) and through greyscale (Rec. 709
// luminance), and every pair of states is compared cell against cell.
//
// The measure: of the cell's inside (the 29 x 29 pixels within the bevel of a
// 33 px button), the share of pixels at which the two simulated cells differ
// by more than a CIE 1976 colour difference of 20, which is plainly visible.
// A pair differs clearly when that share reaches 5 % (42 pixels, more than a
// 6 x 6 patch). A second share counts shape alone: pixels that belong to the
// symbol (differ from their own cell's background by more than 20) in one cell
// and not in the other; it too must reach 5 % in the symbols look, so that the
// shapes carry every pair even where the hues fail. The symbols look must pass
// for every pair; for the plain look the figures and the pairs that fail are
// printed, not checked. The mean colour difference over the inside is printed
// too. The board pictures and their simulations are saved beside the test.

#include <QtTest>

#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>
#include <QPushButton>

#include <array>
#include <cmath>
#include <map>

#include "DataFileFixture.h"
#include "SharedCases.h"
#include "WindowDriver.h"
#include "desktop/CellField.h"
#include "desktop/frmMain.h"
#include "modPublic.h"

using namespace zentile;
using namespace zentile::test;

namespace {

constexpr double kClearDifference = 20.0; // CIE 1976 delta E
constexpr double kClearShare = 5.0;       // per cent of the cell's inside
constexpr int kBevel = 2;

// Every state in every row and column, and a stray state 7 in the last row.
QByteArray SevenBySevenStage()
{
    return DataLines({"S741", "0#1#2#3#0#1#2", "1#2#3#0#1#2#3", "2#3#0#1#2#3#0", "3#0#1#2#3#0#1", "0#1#2#3#0#1#2",
                      "1#2#3#0#1#2#3", "7#7#7#0#1#2#3"});
}
const std::array<int16_t, 5> kStates = {0, 1, 2, 3, 7};
const char* const kStateNames[] = {"face", "red", "green", "blue", "stray"};

enum class Sight { Deuteranopia, Protanopia, Greyscale };
const std::array<Sight, 3> kSights = {Sight::Deuteranopia, Sight::Protanopia, Sight::Greyscale};
const char* const kSightNames[] = {"deuteranopia", "protanopia", "greyscale"};

using Matrix = std::array<std::array<double, 3>, 3>;
// Machado, Oliveira & Fernandes (2009), severity 1.0, on linear RGB.
constexpr Matrix kDeuteranopia = {
    {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kProtanopia = {
    {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};

double Decode(int v)
{
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int Encode(double linear)
{
    const double c = std::clamp(linear, 0.0, 1.0);
    const double v = c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
    return static_cast<int>(std::lround(v * 255));
}

QRgb Simulate(QRgb pixel, Sight sight)
{
    const std::array<double, 3> in = {Decode(qRed(pixel)), Decode(qGreen(pixel)), Decode(qBlue(pixel))};
    if (sight == Sight::Greyscale) {
        const int grey = Encode(0.2126 * in[0] + 0.7152 * in[1] + 0.0722 * in[2]);
        return qRgb(grey, grey, grey);
    }
    const Matrix& m = sight == Sight::Deuteranopia ? kDeuteranopia : kProtanopia;
    std::array<int, 3> out{};
    for (int row = 0; row < 3; ++row)
        out[row] = Encode(m[row][0] * in[0] + m[row][1] * in[1] + m[row][2] * in[2]);
    return qRgb(out[0], out[1], out[2]);
}

QImage Simulate(const QImage& picture, Sight sight)
{
    QImage out = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            out.setPixel(x, y, Simulate(out.pixel(x, y), sight));
    return out;
}

struct Lab {
    double L, a, b;
};

// sRGB (D65) to CIELAB.
Lab ToLab(QRgb pixel)
{
    const double r = Decode(qRed(pixel)), g = Decode(qGreen(pixel)), b = Decode(qBlue(pixel));
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double DeltaE(QRgb p, QRgb q)
{
    const Lab a = ToLab(p), b = ToLab(q);
    return std::hypot(a.L - b.L, a.a - b.a, a.b - b.b);
}

struct PairFigures {
    double differ = 0;    // per cent of the inside where the cells differ clearly
    double shape = 0;     // per cent of the inside that is symbol in one cell only
    double meanDelta = 0; // mean colour difference over the inside
};

PairFigures Compare(const QImage& one, const QImage& other)
{
    const QRect inside = one.rect().adjusted(kBevel, kBevel, -kBevel, -kBevel);
    const QPoint background = inside.topLeft() + QPoint(1, 1);
    const QRgb oneBackground = one.pixel(background), otherBackground = other.pixel(background);
    int differ = 0, shape = 0;
    double delta = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb p = one.pixel(x, y), q = other.pixel(x, y);
            const double d = DeltaE(p, q);
            delta += d;
            differ += d > kClearDifference;
            const bool inOne = DeltaE(p, oneBackground) > kClearDifference;
            const bool inOther = DeltaE(q, otherBackground) > kClearDifference;
            shape += inOne != inOther;
        }
    }
    const double area = inside.width() * inside.height();
    return {100.0 * differ / area, 100.0 * shape / area, delta / area};
}

// The shape a cell shows, read from its pixels: those inside the bevel that
// stand clearly apart from the same cell in the plain look, measured by their
// bounding box. "none" when there are none, "unknown" for no shape named here.
QString ShapeIn(const QImage& cell, const QImage& plain)
{
    const QRect inside = cell.rect().adjusted(kBevel, kBevel, -kBevel, -kBevel);
    QImage mask(cell.size(), QImage::Format_Mono);
    mask.fill(0);
    QRect box;
    int count = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (DeltaE(cell.pixel(x, y), plain.pixel(x, y)) > kClearDifference) {
                mask.setPixel(x, y, 1);
                box |= QRect(x, y, 1, 1);
                ++count;
            }
        }
    }
    if (count == 0)
        return "none";
    const auto on = [&](int x, int y) { return mask.pixelIndex(x, y) == 1; };
    const auto width = [&](int y) {
        int n = 0;
        for (int x = box.left(); x <= box.right(); ++x)
            n += on(x, y);
        return n;
    };
    // A corner of the box counts as filled when any pixel of its 2 x 2 patch is.
    const auto corner = [&](int x, int y, int dx, int dy) {
        return on(x, y) || on(x + dx, y) || on(x, y + dy) || on(x + dx, y + dy);
    };
    // The points a quarter of the way in along both diagonals, and the middles of two edges.
    const int qx = box.width() / 4, qy = box.height() / 4;
    const bool diagonals = on(box.left() + qx, box.top() + qy) && on(box.right() - qx, box.top() + qy)
                           && on(box.left() + qx, box.bottom() - qy) && on(box.right() - qx, box.bottom() - qy);
    const bool topMiddle = on(box.center().x(), box.top() + 1);
    const bool leftMiddle = on(box.left() + 1, box.center().y());
    const double fill = double(count) / (box.width() * box.height());
    if (width(box.top() + 1) * 3 < width(box.bottom() - 1) && !corner(box.left(), box.top(), 1, 1))
        return "triangle";
    if (fill > 0.9)
        return "square";
    if (diagonals && !topMiddle && !leftMiddle && on(box.center().x(), box.center().y()))
        return "cross";
    if (!corner(box.left(), box.top(), 1, 1) && topMiddle && fill > 0.6)
        return "circle";
    return "unknown";
}

struct Board {
    std::unique_ptr<frmMain> window;
    QImage picture;

    QImage Cell(int index) const { return picture.copy(CellButton(*window, index)->geometry()); }
    // The first cell that holds the state.
    int CellOf(int16_t state) const
    {
        for (int i = 0; i < modPublic::CellCount; ++i)
            if (modPublic::Cells[i].State == state)
                return i;
        return -1;
    }
    void Grab()
    {
        // No cell keeps the focus, so no cell carries a focus mark.
        if (QWidget* focus = QApplication::focusWidget())
            focus->clearFocus();
        picture = window->Field()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

Board OpenBoard(CellLook look)
{
    WriteDataFile(SevenBySevenStage());
    Board board{OpenMainWindow(look), {}};
    ChooseModeFromMenu(*board.window, Menu::mnu7_7_4c);
    board.Grab();
    return board;
}

QString PairName(size_t a, size_t b)
{
    return QStringLiteral("%1/%2").arg(kStateNames[a], kStateNames[b]);
}

struct Unclear {
    QStringList pictures; // pairs whose simulated cells do not differ clearly
    QStringList shapes;   // pairs whose shapes alone do not
};

// Prints the figures of every pair in every sight and names the pairs that
// fall short, as "sight pair" texts.
Unclear MeasureLook(const Board& board, const QString& lookName)
{
    const QDir folder(QCoreApplication::applicationDirPath());
    board.picture.save(folder.filePath(lookName + ".png"));
    std::map<Sight, std::array<QImage, kStates.size()>> cells;
    for (Sight sight : kSights) {
        const QImage seen = Simulate(board.picture, sight);
        seen.save(folder.filePath(QStringLiteral("%1-%2.png").arg(lookName, kSightNames[int(sight)])));
        for (size_t s = 0; s < kStates.size(); ++s)
            cells[sight][s] = seen.copy(CellButton(*board.window, board.CellOf(kStates[s]))->geometry());
    }

    Unclear unclear;
    qInfo("%s look: share of the cell inside that differs clearly, [shape alone], {mean delta E}",
          qPrintable(lookName));
    for (size_t a = 0; a < kStates.size(); ++a) {
        for (size_t b = a + 1; b < kStates.size(); ++b) {
            QString line = QStringLiteral("  %1").arg(PairName(a, b), -12);
            for (Sight sight : kSights) {
                const PairFigures f = Compare(cells[sight][a], cells[sight][b]);
                line += QStringLiteral("  %1 %2% [%3%] {%4}")
                            .arg(kSightNames[int(sight)])
                            .arg(f.differ, 5, 'f', 1)
                            .arg(f.shape, 4, 'f', 1)
                            .arg(f.meanDelta, 5, 'f', 1);
                const QString pair = QStringLiteral("%1 %2").arg(kSightNames[int(sight)], PairName(a, b));
                if (f.differ < kClearShare)
                    unclear.pictures << pair;
                if (f.shape < kClearShare)
                    unclear.shapes << pair;
            }
            qInfo("%s", qPrintable(line));
        }
    }
    return unclear;
}

} // namespace

class tst_cellsymbols : public QObject {
    Q_OBJECT
private slots:
    void cleanupTestCase() { RemoveDataFile(); }

    void simulationMatchesPublishedPrimaries();
    void plainLookIsUnchanged();
    void eachStateCarriesItsShape();
    void everyPairDiffersForColourBlindPlayers();
    void symbolFollowsEveryClick();
};

// Guards the measuring instrument: pure red and green under full
// deuteranopia land on the yellows of the published simulation, and white
// and black stay as they are in every sight.
void tst_cellsymbols::simulationMatchesPublishedPrimaries()
{
    QCOMPARE(QColor(Simulate(qRgb(255, 0, 0), Sight::Deuteranopia)), QColor(163, 144, 0));
    QCOMPARE(QColor(Simulate(qRgb(0, 255, 0), Sight::Deuteranopia)), QColor(239, 214, 58));
    QCOMPARE(QColor(Simulate(qRgb(255, 0, 0), Sight::Protanopia)), QColor(109, 95, 0));
    QCOMPARE(QColor(Simulate(qRgb(0, 0, 255), Sight::Greyscale)), QColor(76, 76, 76));
    for (Sight sight : kSights) {
        QVERIFY(DeltaE(Simulate(qRgb(255, 255, 255), sight), qRgb(255, 255, 255)) < 1);
        QCOMPARE(Simulate(qRgb(0, 0, 0), sight), qRgb(0, 0, 0));
    }
}

// Without the option every cell is its colour alone: inside the bevel, one
// flat colour, the state's. With it the cells of state 0 look exactly as in
// the plain look, and every other cell differs from its plain self.
void tst_cellsymbols::plainLookIsUnchanged()
{
    std::vector<QImage> plainCells;
    std::vector<int16_t> states;
    {
        const Board plain = OpenBoard(CellLook::ColourOnly);
        QCOMPARE(modPublic::CellCount, int16_t(49));
        const std::map<int16_t, QColor> colours{{0, QApplication::palette().color(QPalette::Button)},
                                                {1, QColor(255, 0, 0)},
                                                {2, QColor(0, 255, 0)},
                                                {3, QColor(0, 0, 255)}};
        for (int i = 0; i < modPublic::CellCount; ++i) {
            const QImage cell = plain.Cell(i);
            const int16_t state = modPublic::Cells[i].State;
            const QRect inside = cell.rect().adjusted(kBevel, kBevel, -kBevel, -kBevel);
            const QColor flat = colours.count(state) ? colours.at(state) : cell.pixelColor(inside.center());
            for (int y = inside.top(); y <= inside.bottom(); ++y)
                for (int x = inside.left(); x <= inside.right(); ++x)
                    if (cell.pixelColor(x, y) != flat)
                        QFAIL(qPrintable(QStringLiteral("plain cell %1, state %2: %3 at %4,%5")
                                             .arg(i)
                                             .arg(state)
                                             .arg(cell.pixelColor(x, y).name())
                                             .arg(x)
                                             .arg(y)));
            plainCells.push_back(cell);
            states.push_back(state);
        }
    }
    const Board symbols = OpenBoard(CellLook::ColourAndSymbol);
    int plainInBoth = 0;
    for (int i = 0; i < modPublic::CellCount; ++i) {
        const bool same = symbols.Cell(i) == plainCells[i];
        QVERIFY2(same == (states[i] == 0), qPrintable(QStringLiteral("cell %1, state %2").arg(i).arg(states[i])));
        plainInBoth += same;
    }
    QVERIFY(plainInBoth >= 10);
}

// The shapes the README and the manual page promise: a circle on red, a
// triangle on green, a square on blue, a cross on a state without a colour,
// and nothing on the plain button face; from the table the page's test reads
// too.
void tst_cellsymbols::eachStateCarriesItsShape()
{
    std::vector<QImage> plainCells;
    {
        const Board plain = OpenBoard(CellLook::ColourOnly);
        for (int i = 0; i < modPublic::CellCount; ++i)
            plainCells.push_back(plain.Cell(i));
    }
    const Board board = OpenBoard(CellLook::ColourAndSymbol);
    std::map<int16_t, QString> promised;
    for (const auto& value : SharedCases("cell-states.json")["states"].toArray()) {
        const QJsonObject row = value.toObject();
        promised[int16_t(row["state"].toInt())] = row["shape"].toString();
    }
    for (int i = 0; i < modPublic::CellCount; ++i) {
        const int16_t state = modPublic::Cells[i].State;
        const QString shape = ShapeIn(board.Cell(i), plainCells[i]);
        QVERIFY2(shape == promised.at(state),
                 qPrintable(QStringLiteral("cell %1, state %2: %3").arg(i).arg(state).arg(shape)));
    }
}

void tst_cellsymbols::everyPairDiffersForColourBlindPlayers()
{
    const Unclear plain = MeasureLook(OpenBoard(CellLook::ColourOnly), "plain");
    qInfo("plain look, pairs hard to tell apart: %s", qPrintable(plain.pictures.join(", ")));
    // The instrument is not blind: blue and the stray grey are close in greyscale.
    QVERIFY(plain.pictures.contains("greyscale blue/stray"));

    const Unclear symbols = MeasureLook(OpenBoard(CellLook::ColourAndSymbol), "symbols");
    qInfo("symbols look, pairs hard to tell apart: %s",
          symbols.pictures.isEmpty() ? "none" : qPrintable(symbols.pictures.join(", ")));
    QVERIFY2(symbols.pictures.isEmpty(), qPrintable(symbols.pictures.join(", ")));
    QVERIFY2(symbols.shapes.isEmpty(), qPrintable("shapes alone: " + symbols.shapes.join(", ")));
}

// A click changes the shape with the colour on every cell it steps; the
// accessible names stay those of the plain look.
void tst_cellsymbols::symbolFollowsEveryClick()
{
    QStringList plainNames;
    {
        const Board plain = OpenBoard(CellLook::ColourOnly);
        for (int i = 0; i < modPublic::CellCount; ++i)
            plainNames << CellButton(*plain.window, i)->accessibleName();
    }
    Board symbols = OpenBoard(CellLook::ColourAndSymbol);
    for (int i = 0; i < modPublic::CellCount; ++i)
        QCOMPARE(CellButton(*symbols.window, i)->accessibleName(), plainNames[i]);

    std::map<int16_t, QImage> cellOfState;
    for (int16_t state : kStates)
        cellOfState[state] = symbols.Cell(symbols.CellOf(state));
    for (int clicked : {24, 0, 48}) {
        const QString before = BoardText();
        ClickCell(*symbols.window, clicked);
        QVERIFY(BoardText() != before);
        symbols.Grab();
        for (int i = 0; i < modPublic::CellCount; ++i) {
            const int16_t state = modPublic::Cells[i].State;
            QVERIFY2(
                cellOfState.count(state) && symbols.Cell(i) == cellOfState[state],
                qPrintable(QStringLiteral("after a click on %1: cell %2, state %3").arg(clicked).arg(i).arg(state)));
        }
    }
}

QTEST_MAIN(tst_cellsymbols)
#include "tst_cellsymbols.moc"

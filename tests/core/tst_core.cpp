// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

// The puzzle core on its own: edge tags, the move rule, the turn counter,
// the cell colours and the uniformity test.
#include <QtTest>

#include "WorkedMoveExample.h"
#include "core/EdgeTags.h"
#include "core/Move.h"
#include "modFunction.h"
#include "modPublic.h"
#include "progression/Clear.h"

using namespace zentile;
using namespace zentile::modPublic;

namespace {

// The tests share these globals, so the reset comes before the new sizes are set. The tags come
// last because they depend on the size: cell 8 is a corner on a 3x3 board and an inner cell on a
// 5x5 one.
void SetBoard(int16_t size, int16_t colours)
{
    ResetToProgramStart();
    BoardSize = size;
    CellCount = static_cast<int16_t>(size * size);
    ColorCount = colours;
    SetEdgeTags();
}

// The board as "s s s / s s s / ...", rows from the top.
QString Board()
{
    QStringList rows;
    for (int r = 0; r < BoardSize; ++r) {
        QStringList row;
        // Cells are numbered row by row from the top left, so on a 5x5 board row 1, column 3 is
        // entry 1 * 5 + 3 = 8.
        for (int c = 0; c < BoardSize; ++c)
            row << QString::number(Cells[r * BoardSize + c].State);
        rows << row.join(' ');
    }
    return rows.join(" / ");
}

} // namespace

class tst_core : public QObject {
    Q_OBJECT
private slots:
    void edgeTags_data();
    void edgeTags();
    void edgeTagsTouchOnlyTheBorder();
    void workedMoveExample();
    void neighboursFollowTheClickedCellsTag_data();
    void neighboursFollowTheClickedCellsTag();
    void clickingColorCountTimesRestoresTheBoard();
    void rotateCellWrapsAndResetsStrayStates();
    void turnCounterStopsAt32767();
    void cellColours();
    void isUniform_data();
    void isUniform();
};

void tst_core::edgeTags_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QStringList>("tags"); // one per cell, "" for inner cells
    QTest::newRow("3x3") << 3 << QStringList{"T&L", "Top", "T&R", "Left", "", "Right", "B&L", "Bottom", "B&R"};

    // Works the tags out from row and column, independently of SetEdgeTags. Corners must be tested
    // before edges, since a corner also counts as top or bottom: for b = 5, cell 24 has r = 4 and
    // c = 4 and gives "B&R", while cell 9 has r = 1 and c = 4 and gives "Right".
    auto tagsOf = [](int b) {
        QStringList tags;
        for (int i = 0; i < b * b; ++i) {
            const int r = i / b, c = i % b;
            const bool top = r == 0, bottom = r == b - 1, left = c == 0, right = c == b - 1;
            tags << (top && left       ? "T&L"
                     : top && right    ? "T&R"
                     : bottom && left  ? "B&L"
                     : bottom && right ? "B&R"
                     : top             ? "Top"
                     : bottom          ? "Bottom"
                     : left            ? "Left"
                     : right           ? "Right"
                                       : "");
        }
        return tags;
    };
    QTest::newRow("5x5") << 5 << tagsOf(5);
    QTest::newRow("7x7") << 7 << tagsOf(7);
}

void tst_core::edgeTags()
{
    QFETCH(int, size);
    QFETCH(QStringList, tags);
    SetBoard(static_cast<int16_t>(size), 2);
    for (int i = 0; i < size * size; ++i)
        QCOMPARE(QString::fromStdString(Cells[i].Edge), tags[i]);

    // A second run changes nothing.
    SetEdgeTags();
    for (int i = 0; i < size * size; ++i)
        QCOMPARE(QString::fromStdString(Cells[i].Edge), tags[i]);
}

void tst_core::edgeTagsTouchOnlyTheBorder()
{
    // SetBoard is not used here because it would run SetEdgeTags before the marker strings are in
    // place.
    ResetToProgramStart();
    BoardSize = 3;
    CellCount = 9;
    for (int i = 0; i < kCellTableSize; ++i)
        Cells[i].State = static_cast<int16_t>(i % 4);
    Cells[4].Edge = "stale";
    Cells[9].Edge = "beyond";
    SetEdgeTags();
    QCOMPARE(Cells[4].Edge, std::string("stale"));  // inner cells are not written
    QCOMPARE(Cells[9].Edge, std::string("beyond")); // nor entries past the board
    for (int i = 0; i < kCellTableSize; ++i)
        QCOMPARE(Cells[i].State, int16_t(i % 4));
}

void tst_core::workedMoveExample()
{
    SetBoard(5, 3);
    TurnCount = 1;
    // The example starts at turn 1 and ends on the text for turn 5, so it takes four clicks. The
    // expected turn is raised inside the comparison below.
    int16_t turn = 1;
    for (const auto& step : test::kWorkedMoveExample) {
        CountTurn();
        StepCells(static_cast<int16_t>(step.cell));
        QCOMPARE(Board(), QString(step.board));
        QCOMPARE(TurnCount, ++turn);
    }
    QCOMPARE(TurnText(TurnCount), std::string("5ターン"));
}

void tst_core::neighboursFollowTheClickedCellsTag_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("cell");
    QTest::addColumn<QList<int>>("stepped");
    QTest::newRow("3x3 centre") << 3 << 4 << QList<int>{1, 3, 4, 5, 7};
    QTest::newRow("3x3 top edge, corners beside it") << 3 << 1 << QList<int>{0, 1, 2, 4};
    QTest::newRow("3x3 corner") << 3 << 0 << QList<int>{0, 1, 3};
    QTest::newRow("5x5 B&R corner") << 5 << 24 << QList<int>{19, 23, 24};
    // Cell 9 ends its row, so cell 10, the first of the next row, must not step although its index
    // is adjacent.
    QTest::newRow("5x5 right edge") << 5 << 9 << QList<int>{4, 8, 9, 14};
    QTest::newRow("7x7 left edge") << 7 << 21 << QList<int>{14, 21, 22, 28};
    QTest::newRow("7x7 bottom edge") << 7 << 45 << QList<int>{38, 44, 45, 46};
    QTest::newRow("7x7 B&L corner") << 7 << 42 << QList<int>{35, 42, 43};
}

void tst_core::neighboursFollowTheClickedCellsTag()
{
    QFETCH(int, size);
    QFETCH(int, cell);
    QFETCH(QList<int>, stepped);
    SetBoard(static_cast<int16_t>(size), 4);
    StepCells(static_cast<int16_t>(cell));
    // With four colours a single step takes 0 to 1 without wrapping. Checking the whole table, not
    // just the board, also catches a step that lands past the last cell.
    for (int i = 0; i < kCellTableSize; ++i)
        QCOMPARE(Cells[i].State, int16_t(stepped.contains(i) ? 1 : 0));
}

void tst_core::clickingColorCountTimesRestoresTheBoard()
{
    for (int16_t colours : {2, 3, 4}) {
        SetBoard(7, colours);
        for (int i = 0; i < 49; ++i)
            Cells[i].State = static_cast<int16_t>((i * 7 + 3) % colours);
        const QString before = Board();
        // A corner, the centre and another inner cell. A round of clicks steps the same cells
        // `colours` times, which brings them back to where they were: with 3 colours, 1 goes to 2,
        // 0 and 1 again.
        for (int16_t cell : {0, 24, 30}) {
            for (int n = 0; n < colours; ++n)
                StepCells(cell);
            QCOMPARE(Board(), before);
        }
    }
}

void tst_core::rotateCellWrapsAndResetsStrayStates()
{
    // Within range a state goes up by one and wraps at the colour count. A state outside 0 to
    // colours - 1 becomes 0, so one step is enough to bring a stray cell back into play.
    const struct {
        int16_t colours, from, to;
    } cases[] = {
        {2, 0, 1}, {2, 1, 0},  {3, 1, 2}, {3, 2, 0},
        {4, 2, 3}, {4, 3, 0},  {2, 3, 0}, // a state the board's colour count never reaches
        {4, 7, 0}, {3, -1, 0},            // a negative state from a hand-edited file
    };
    for (const auto& c : cases) {
        SetBoard(3, c.colours);
        Cells[4].State = c.from;
        RotateCell(4);
        QCOMPARE(Cells[4].State, c.to);
    }
}

void tst_core::turnCounterStopsAt32767()
{
    SetBoard(3, 2);
    // One below the int16_t limit: the first count reaches 32767, and the second must stay there
    // instead of wrapping to a negative turn.
    TurnCount = 32766;
    CountTurn();
    QCOMPARE(TurnCount, int16_t(32767));
    CountTurn();
    QCOMPARE(TurnCount, int16_t(32767));
    QCOMPARE(TurnText(TurnCount), std::string("32767ターン"));
}

void tst_core::cellColours()
{
    QCOMPARE(modFunction::CellColor(0), std::optional<uint32_t>(0x8000000Fu));
    // States 1 to 3 keep red in the lowest byte, then green, then blue: 255, 255 * 256 = 65280 and
    // 255 * 65536 = 16711680.
    QCOMPARE(modFunction::CellColor(1), std::optional<uint32_t>(255u));
    QCOMPARE(modFunction::CellColor(2), std::optional<uint32_t>(65280u));
    QCOMPARE(modFunction::CellColor(3), std::optional<uint32_t>(16711680u));
    // A state outside 0 to 3 has no colour, so a caller must check the optional before reading it.
    QVERIFY(!modFunction::CellColor(4));
    QVERIFY(!modFunction::CellColor(-1));
}

void tst_core::isUniform_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("fill");
    QTest::addColumn<int>("oddCell"); // -1: none
    QTest::addColumn<int>("asked");
    QTest::addColumn<bool>("uniform");
    QTest::newRow("all 0") << 3 << 0 << -1 << 0 << true;
    QTest::newRow("all 3, asked 3") << 7 << 3 << -1 << 3 << true;
    QTest::newRow("all 1, asked 0") << 5 << 1 << -1 << 0 << false;
    QTest::newRow("last cell differs") << 5 << 2 << 24 << 2 << false;
    QTest::newRow("first cell differs") << 3 << 2 << 0 << 2 << false;
    QTest::newRow("cells past the board do not count") << 3 << 1 << 9 << 1 << true;
}

void tst_core::isUniform()
{
    QFETCH(int, size);
    QFETCH(int, fill);
    QFETCH(int, oddCell);
    QFETCH(int, asked);
    QFETCH(bool, uniform);
    SetBoard(static_cast<int16_t>(size), 4);
    for (auto& cell : Cells)
        cell.State = static_cast<int16_t>(fill);
    // In the rows that name an odd cell, fill equals the asked state, so fill + 1 is sure to
    // differ from it. Index 9 on a 3x3 board is the first entry past the board.
    if (oddCell >= 0)
        Cells[oddCell].State = static_cast<int16_t>(fill + 1);
    // The answer is read from the shared ClearFlag.
    IsUniform(static_cast<int16_t>(asked));
    QCOMPARE(ClearFlag, uniform);
}

// No widgets are involved, so a QCoreApplication is enough and the test needs no display.
QTEST_GUILESS_MAIN(tst_core)
#include "tst_core.moc"

// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include <QtTest>

#include <algorithm>
#include <limits>
#include <random>
#include <stdexcept>
#include <vector>

#include "GameMoves.h"
#include "solver/BoardSolver.h"

using zentile::solver::BoardSolver;
using zentile::test::AllCellsHold;
using zentile::test::PlayPresses;

namespace {

using Board = std::vector<int16_t>;

// Minimum clicks found by light chasing, an approach that shares nothing with
// the solver's algebra: once the first row of presses is chosen, each further
// row is forced by the row above it, which must reach the target. Trying every
// first row for every target covers every solution there is.
struct ChaseResult {
    bool solvable = false;
    int clicks = std::numeric_limits<int>::max();
};

// Calls visit(target, presses) for every press vector that makes board uniform.
template <class Visit> void ForEachSolutionByChasing(int b, int k, const Board& board, Visit&& visit)
{
    std::vector<int> x(b * b);
    std::vector<int> firstRow(b, 0);
    for (int s = 0; s < k; ++s) {
        std::fill(firstRow.begin(), firstRow.end(), 0);
        while (true) {
            std::copy(firstRow.begin(), firstRow.end(), x.begin());
            const auto stepped = [&](int r, int c) {
                int v = board[r * b + c] + x[r * b + c];
                if (c > 0)
                    v += x[r * b + c - 1];
                if (c < b - 1)
                    v += x[r * b + c + 1];
                if (r > 0)
                    v += x[(r - 1) * b + c];
                if (r < b - 1)
                    v += x[(r + 1) * b + c];
                return v;
            };
            for (int r = 0; r + 1 < b; ++r) {
                for (int c = 0; c < b; ++c) {
                    x[(r + 1) * b + c] = 0;
                    x[(r + 1) * b + c] = ((s - stepped(r, c)) % k + k) % k;
                }
            }
            bool lastRowDone = true;
            for (int c = 0; c < b && lastRowDone; ++c)
                lastRowDone = stepped(b - 1, c) % k == s;
            if (lastRowDone)
                visit(s, x);
            // Next first row, as a base-k odometer.
            int pos = 0;
            while (pos < b && ++firstRow[pos] == k)
                firstRow[pos++] = 0;
            if (pos == b)
                break;
        }
    }
}

ChaseResult SolveByChasing(int b, int k, const Board& board)
{
    ChaseResult result;
    ForEachSolutionByChasing(b, k, board, [&](int, const std::vector<int>& x) {
        int clicks = 0;
        for (int v : x)
            clicks += v;
        result.solvable = true;
        result.clicks = std::min(result.clicks, clicks);
    });
    return result;
}

long KernelSizeByChasing(int b, int k)
{
    long count = 0;
    ForEachSolutionByChasing(b, k, Board(b * b, 0), [&](int target, const std::vector<int>&) { count += target == 0; });
    return count;
}

// Checks a returned solution with the game's own move rule.
QString CheckWithGameRule(int b, int k, const Board& board, const zentile::solver::Solution& solution)
{
    int clicks = 0;
    for (int p : solution.presses) {
        if (p < 0 || p >= k)
            return "press count out of range";
        clicks += p;
    }
    if (clicks != solution.clicks)
        return QString("clicks %1 but presses sum to %2").arg(solution.clicks).arg(clicks);
    if (solution.target < 0 || solution.target >= k)
        return "target out of range";
    if (!AllCellsHold(PlayPresses(b, k, board, solution.presses), solution.target))
        return "the presses do not make the board uniform at the target";
    return {};
}

QString Describe(const Board& board)
{
    QStringList cells;
    for (int16_t v : board)
        cells << QString::number(v);
    return cells.join(' ');
}

} // namespace

class tst_solver : public QObject {
    Q_OBJECT
private slots:
    void kernelSizes_data();
    void kernelSizes();
    void agreesWithBruteForceOn3x3_data();
    void agreesWithBruteForceOn3x3();
    void agreesWithLightChasing_data();
    void agreesWithLightChasing();
    void rejectsBoardsItCannotSolve();
};

void tst_solver::kernelSizes_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("colours");
    QTest::addColumn<long>("expected");
    // 3×3 and 7×7 are invertible for every colour count; 5×5 has nullity 2
    // modulo 2 and 3 modulo 3, and 16 press vectors change nothing modulo 4.
    for (int size : {3, 7}) {
        for (int k : {2, 3, 4})
            QTest::addRow("%dx%d, %d colours", size, size, k) << size << k << 1L;
    }
    QTest::newRow("5x5, 2 colours") << 5 << 2 << 4L;
    QTest::newRow("5x5, 3 colours") << 5 << 3 << 27L;
    QTest::newRow("5x5, 4 colours") << 5 << 4 << 16L;
}

void tst_solver::kernelSizes()
{
    QFETCH(int, size);
    QFETCH(int, colours);
    QFETCH(long, expected);
    QCOMPARE(KernelSizeByChasing(size, colours), expected);
    QCOMPARE(BoardSolver::For(size, colours).KernelSize(), expected);
}

void tst_solver::agreesWithBruteForceOn3x3_data()
{
    QTest::addColumn<int>("colours");
    QTest::newRow("2 colours") << 2;
    QTest::newRow("3 colours") << 3;
    QTest::newRow("4 colours") << 4;
}

// Every press vector of a 3×3 board is tried, so the cheapest one that makes
// each board uniform is known; the solver must match it on every board.
void tst_solver::agreesWithBruteForceOn3x3()
{
    QFETCH(int, colours);
    const int k = colours;
    const int n = 9;

    // What one press of each cell does, taken from the game's move rule.
    std::vector<Board> column(n);
    for (int cell = 0; cell < n; ++cell) {
        std::vector<int> presses(n, 0);
        presses[cell] = 1;
        column[cell] = PlayPresses(3, k, Board(n, 0), presses);
    }

    int boardCount = 1;
    for (int i = 0; i < n; ++i)
        boardCount *= k;
    const auto index = [&](const Board& board) {
        int value = 0;
        for (int i = n - 1; i >= 0; --i)
            value = value * k + board[i];
        return value;
    };

    // A board b is solved by x towards s when b + A x = s·1, so b = s·1 − A x.
    std::vector<int> cheapest(boardCount, std::numeric_limits<int>::max());
    std::vector<int> x(n, 0);
    for (int vector = 0; vector < boardCount; ++vector) {
        Board change(n, 0);
        int clicks = 0;
        for (int cell = 0; cell < n; ++cell) {
            clicks += x[cell];
            for (int i = 0; i < n; ++i)
                change[i] = static_cast<int16_t>((change[i] + x[cell] * column[cell][i]) % k);
        }
        for (int s = 0; s < k; ++s) {
            Board start(n);
            for (int i = 0; i < n; ++i)
                start[i] = static_cast<int16_t>(((s - change[i]) % k + k) % k);
            int& best = cheapest[index(start)];
            best = std::min(best, clicks);
        }
        int pos = 0;
        while (pos < n && ++x[pos] == k)
            x[pos++] = 0;
    }

    const BoardSolver& solver = BoardSolver::For(3, k);
    Board board(n, 0);
    for (int b = 0; b < boardCount; ++b) {
        int value = b;
        for (int i = 0; i < n; ++i, value /= k)
            board[i] = static_cast<int16_t>(value % k);
        const auto solution = solver.Solve(board);
        if (!solution)
            QFAIL(qPrintable("no solution for " + Describe(board)));
        if (solution->clicks != cheapest[b])
            QFAIL(qPrintable(QString("%1: solver %2 clicks, brute force %3")
                                 .arg(Describe(board))
                                 .arg(solution->clicks)
                                 .arg(cheapest[b])));
        const QString fault = CheckWithGameRule(3, k, board, *solution);
        if (!fault.isEmpty())
            QFAIL(qPrintable(Describe(board) + ": " + fault));
    }
}

void tst_solver::agreesWithLightChasing_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("colours");
    for (int size : {5, 7}) {
        for (int k : {2, 3, 4})
            QTest::addRow("%dx%d, %d colours", size, size, k) << size << k;
    }
}

// On 5×5 and 7×7 the chase tries every solution of every target, so it also
// rules out anything cheaper in the kernel coset of the solver's answer.
// Half the boards are made by presses on a uniform board, so they are
// solvable; the other half are random, and on 5×5 most of those are not.
void tst_solver::agreesWithLightChasing()
{
    QFETCH(int, size);
    QFETCH(int, colours);
    const int n = size * size;
    const BoardSolver& solver = BoardSolver::For(size, colours);
    std::mt19937 random(20240);
    std::uniform_int_distribution<int> state(0, colours - 1);

    int unsolvable = 0;
    for (int round = 0; round < 16; ++round) {
        Board board(n);
        if (round % 2 == 0) {
            std::vector<int> presses(n);
            for (int& p : presses)
                p = state(random);
            board = PlayPresses(size, colours, Board(n, static_cast<int16_t>(state(random))), presses);
        } else {
            for (int16_t& v : board)
                v = static_cast<int16_t>(state(random));
        }

        const ChaseResult expected = SolveByChasing(size, colours, board);
        const auto solution = solver.Solve(board);
        QVERIFY2(solution.has_value() == expected.solvable, qPrintable(Describe(board)));
        if (!solution) {
            ++unsolvable;
            continue;
        }
        QVERIFY2(solution->clicks == expected.clicks, qPrintable(QString("%1: solver %2 clicks, chase %3")
                                                                     .arg(Describe(board))
                                                                     .arg(solution->clicks)
                                                                     .arg(expected.clicks)));
        const QString fault = CheckWithGameRule(size, colours, board, *solution);
        QVERIFY2(fault.isEmpty(), qPrintable(Describe(board) + ": " + fault));
    }
    // The unsolvable branch is exercised where it exists.
    if (size == 5)
        QVERIFY(unsolvable > 0);
    else
        QCOMPARE(unsolvable, 0);
}

void tst_solver::rejectsBoardsItCannotSolve()
{
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, BoardSolver::For(4, 2));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, BoardSolver::For(3, 5));
    const BoardSolver& solver = BoardSolver::For(3, 2);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, solver.Solve(Board(8, 0)));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, solver.Solve(Board{0, 0, 0, 0, 2, 0, 0, 0, 0}));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, solver.Solve(Board{0, 0, 0, 0, -1, 0, 0, 0, 0}));
}

QTEST_MAIN(tst_solver)
#include "tst_solver.moc"

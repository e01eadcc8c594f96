// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "solver/BoardSolver.h"
#include "solver/PressEffect.h"

using zentile::solver::BoardSolver;

namespace {

// Random solvable boards: a uniform board with random presses applied.
std::vector<std::vector<int16_t>> SolvableBoards(int size, int colours, int count)
{
    std::mt19937 random(1234);
    std::uniform_int_distribution<int> state(0, colours - 1);
    const auto stepped = zentile::solver::CellsSteppedByPress(size);
    std::vector<std::vector<int16_t>> boards;
    for (int b = 0; b < count; ++b) {
        std::vector<int16_t> board(size * size, static_cast<int16_t>(state(random)));
        for (const auto& cells : stepped) {
            const int presses = state(random);
            for (int cell : cells)
                board[cell] = static_cast<int16_t>((board[cell] + presses) % colours);
        }
        boards.push_back(board);
    }
    return boards;
}

// One optimal solve over every uniform target, on a rotating set of boards.
void BM_Solve(benchmark::State& state)
{
    const int size = static_cast<int>(state.range(0));
    const int colours = static_cast<int>(state.range(1));
    const BoardSolver& solver = BoardSolver::For(size, colours);
    const auto boards = SolvableBoards(size, colours, 256);
    size_t next = 0;
    for (auto _ : state) {
        auto solution = solver.Solve(boards[next]);
        benchmark::DoNotOptimize(solution);
        next = (next + 1) % boards.size();
    }
}
BENCHMARK(BM_Solve)->ArgNames({"size", "colours"})->ArgsProduct({{3, 5, 7}, {2, 3, 4}})->Unit(benchmark::kMicrosecond);

// The work For() does once per size and colour count.
void BM_Precompute(benchmark::State& state)
{
    const int size = static_cast<int>(state.range(0));
    const int colours = static_cast<int>(state.range(1));
    for (auto _ : state) {
        BoardSolver solver(size, colours);
        benchmark::DoNotOptimize(solver);
    }
}
BENCHMARK(BM_Precompute)->ArgNames({"size", "colours"})->ArgsProduct({{7}, {2, 3, 4}})->Unit(benchmark::kMicrosecond);

} // namespace

// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "PrimeFieldSystem.h"
#include "stages/StageModes.h"

namespace zentile::solver {

inline constexpr int kMaxCells = kMaxBoardCells;
// Presses over GF(2) are packed into one 64-bit mask per board.
static_assert(kMaxCells <= 64, "a board's presses must fit in a uint64_t");

// The clicks that make a board uniform: how often to click each cell.
struct Solution {
    int clicks = 0;           // total number of clicks, the sum of presses
    int target = 0;           // the state every cell holds afterwards
    std::vector<int> presses; // clicks per cell, row by row, each 0 .. colours - 1
};

// An exact minimum-click solver for one board size and colour count. A press
// on a cell steps it and its orthogonal neighbours on by one state, modulo the
// colour count; a board is won when every cell holds the same state, any state.
//
// Pressing a cell K times changes nothing, so a solution is a press vector x
// over Z/K with A x = s·1 − b for the press matrix A, the start board b and
// some target state s; its cost is the sum of its entries taken as 0 .. K − 1.
// Everything that depends only on the board size and the colour count is
// worked out once, in For().
class BoardSolver {
public:
    // The solver for a board size of 3, 5 or 7 and 2, 3 or 4 colours. Built on
    // first use and kept for the program's lifetime; safe to call from any thread.
    static const BoardSolver& For(int boardSize, int colours);

    int BoardSize() const { return boardSize_; }
    int Colours() const { return colours_; }
    int CellCount() const { return cellCount_; }

    // How many press vectors change no board at all (the kernel of A modulo
    // the colour count): every solvable board has exactly this many solutions
    // for each target it can reach.
    long KernelSize() const;

    // A solution with the fewest clicks over all uniform targets, or nothing
    // when no uniform board can be reached. Among equally short solutions the
    // lowest target wins. board holds CellCount() states, row by row, each in
    // 0 .. colours − 1; anything else throws std::invalid_argument.
    std::optional<Solution> Solve(std::span<const int16_t> board) const;

    BoardSolver(int boardSize, int colours);

private:
    using Cells = std::array<uint8_t, kMaxCells>;

    // Moduli 2 and 4 share one elimination over GF(2); presses as bit masks,
    // a press count being low + 2 · high of the cell's bits.
    struct BitPresses {
        uint64_t low = 0;
        uint64_t high = 0;
    };
    template <class Visit> void ForEachSolutionMod2(uint64_t rhs, Visit&& visit) const;
    template <class Visit> void ForEachSolutionMod4(const Cells& rhs, Visit&& visit) const;
    template <class Visit> void ForEachSolutionMod3(const Cells& rhs, Visit&& visit) const;

    std::optional<Solution> SolveMod2Power(const Cells& board) const;
    std::optional<Solution> SolveMod3(const Cells& board) const;

    int boardSize_;
    int colours_;
    int cellCount_;
    std::vector<uint64_t> steppedBy_; // row i of A: the presses that step cell i

    // Over GF(2), rows packed into bit masks (used for 2 and 4 colours).
    std::vector<uint64_t> particular2_;
    std::vector<uint64_t> consistency2_;
    std::vector<uint64_t> kernel2_; // every element, not just a basis

    // Over GF(3) (used for 3 colours).
    ModMatrix particular3_;
    ModMatrix consistency3_;
    std::vector<Cells> kernel3_; // every element, not just a basis
};

} // namespace zentile::solver

// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "BoardSolver.h"

#include <bit>
#include <stdexcept>
#include <string>

#include "PressEffect.h"
#include "stages/StageModes.h"

namespace zentile::solver {

namespace {

// Finds a cheapest set of presses by linear algebra modulo the colour count, not by searching over
// clicks. The constructor eliminates the press matrix once and expands its kernel in full. Solve
// then checks the board and, for each target state, has a ForEachSolution walker enumerate the
// press vectors that carry the board there, keeping the cheapest. Two colours use GF(2) bit masks,
// four colours nest that GF(2) walk inside itself, and three colours use byte vectors over GF(3).
// The tables stay unchanged after construction, so the const queries can share them.
uint64_t Parity(uint64_t bits)
{
    return static_cast<uint64_t>(std::popcount(bits) & 1);
}

// Entry j lands in bit j, so a row must not exceed 64 entries: {1, 0, 1} packs to 0b101.
uint64_t PackRow(const std::vector<uint8_t>& row)
{
    uint64_t bits = 0;
    for (size_t j = 0; j < row.size(); ++j)
        bits |= static_cast<uint64_t>(row[j] & 1) << j;
    return bits;
}

// The product of a GF(2) matrix with packed rows and a packed vector.
uint64_t Apply(const std::vector<uint64_t>& rows, uint64_t v)
{
    uint64_t out = 0;
    // Bit i is the GF(2) dot product of row i with v: 0b011 and 0b110 share one bit, so it is 1.
    for (size_t i = 0; i < rows.size(); ++i)
        out |= Parity(rows[i] & v) << i;
    return out;
}

// With a full-rank matrix there are no conditions, and any v passes.
bool Consistent(const std::vector<uint64_t>& conditions, uint64_t v)
{
    for (uint64_t row : conditions) {
        if (Parity(row & v))
            return false;
    }
    return true;
}

ModMatrix PressMatrix(int boardSize)
{
    const auto stepped = CellsSteppedByPress(boardSize);
    const size_t n = stepped.size();
    ModMatrix a(n, std::vector<uint8_t>(n, 0));
    for (size_t press = 0; press < n; ++press) {
        // Rows are cells and columns are presses, so A times a press vector gives the steps each
        // cell receives.
        for (int cell : stepped[press])
            a[cell][press] = 1;
    }
    return a;
}

bool Supported(int boardSize, int colours)
{
    return ModeIndex({boardSize, colours}) >= 0;
}

} // namespace

BoardSolver::BoardSolver(int boardSize, int colours)
    : boardSize_(boardSize)
    , colours_(colours)
    , cellCount_(boardSize * boardSize)
{
    if (!Supported(boardSize, colours))
        throw std::invalid_argument("BoardSolver: unsupported board size or colour count");

    const ModMatrix a = PressMatrix(boardSize);
    // Filled for any colour count, although only the four-colour walk reads it. Packing loses
    // nothing, as the entries are 0 or 1.
    for (const auto& row : a)
        steppedBy_.push_back(PackRow(row));

    if (colours == 3) {
        PrimeFieldSystem system = ReduceOverPrimeField(a, 3);
        particular3_ = std::move(system.particular);
        consistency3_ = std::move(system.consistency);
        // All 3^nullity combinations of the basis.
        kernel3_.push_back(Cells{});
        for (const auto& basis : system.kernel) {
            // Fixed before the loops, because they append to the list they read: each new vector
            // must extend only the earlier ones. The list grows from 1 to 3 to 9 elements.
            const size_t count = kernel3_.size();
            for (int times = 1; times <= 2; ++times) {
                for (size_t k = 0; k < count; ++k) {
                    // A copy, not a reference, since push_back may reallocate the list.
                    Cells v = kernel3_[k];
                    for (int j = 0; j < cellCount_; ++j)
                        v[j] = static_cast<uint8_t>((v[j] + times * basis[j]) % 3);
                    kernel3_.push_back(v);
                }
            }
        }
    } else {
        // Four colours come here too: their walk is built from two GF(2) systems and needs no
        // tables of its own.
        const PrimeFieldSystem system = ReduceOverPrimeField(a, 2);
        for (const auto& row : system.particular)
            particular2_.push_back(PackRow(row));
        for (const auto& row : system.consistency)
            consistency2_.push_back(PackRow(row));
        // All 2^nullity combinations of the basis.
        kernel2_.push_back(0);
        for (const auto& basis : system.kernel) {
            const uint64_t packed = PackRow(basis);
            // Each basis vector doubles the list: {0} becomes {0, p}, then {0, p, q, p ^ q}.
            const size_t count = kernel2_.size();
            for (size_t k = 0; k < count; ++k)
                kernel2_.push_back(kernel2_[k] ^ packed);
        }
    }
}

const BoardSolver& BoardSolver::For(int boardSize, int colours)
{
    // Must precede the lookup below, where the negative index of an unknown mode would run outside
    // the vector.
    if (!Supported(boardSize, colours))
        throw std::invalid_argument("BoardSolver: unsupported board size or colour count");
    // All nine solvers are built together on first use; the work is small.
    static const std::vector<BoardSolver> solvers = [] {
        std::vector<BoardSolver> all;
        all.reserve(kStageModes.size());
        for (const StageMode& mode : kStageModes)
            all.emplace_back(mode.size, mode.colours);
        return all;
    }();
    return solvers[ModeIndex({boardSize, colours})];
}

template <class Visit> void BoardSolver::ForEachSolutionMod2(uint64_t rhs, Visit&& visit) const
{
    if (!Consistent(consistency2_, rhs))
        return;
    const uint64_t base = Apply(particular2_, rhs);
    // Each kernel element gives a different solution, so none is visited twice.
    for (uint64_t k : kernel2_)
        visit(BitPresses{base ^ k, 0});
}

// Z/4 is not a field, so lift from GF(2): any solution x has x = x0 + 2y with
// x0, y in {0, 1}^n. A x = r (mod 4) holds exactly when A x0 = r (mod 2) and
// A y = (r − A x0) / 2 (mod 2), which is two GF(2) systems, the second one for
// each solution x0 of the first.
template <class Visit> void BoardSolver::ForEachSolutionMod4(const Cells& rhs, Visit&& visit) const
{
    uint64_t low = 0;
    for (int i = 0; i < cellCount_; ++i)
        low |= static_cast<uint64_t>(rhs[i] & 1) << i;
    ForEachSolutionMod2(low, [&](BitPresses x0) {
        uint64_t half = 0;
        for (int i = 0; i < cellCount_; ++i) {
            // How often x0 already steps cell i, counted in full and not modulo 2, because the
            // carry decides what y must add. With rhs 1 and stepped 3, (1 − 3 + 8) >> 1 = 3 is
            // odd, so y must step the cell an odd number of times: 3 + 2 = 5, which is 1 modulo 4.
            const int stepped = std::popcount(steppedBy_[i] & x0.low);
            // rhs[i] − stepped is even here; + 8 keeps it positive (stepped ≤ 5).
            half |= static_cast<uint64_t>(((rhs[i] - stepped + 8) >> 1) & 1) << i;
        }
        // The bits of y become the high bits, each worth two clicks. An x0 whose second system has
        // no solution contributes nothing.
        ForEachSolutionMod2(half, [&](BitPresses y) { visit(BitPresses{x0.low, y.low}); });
    });
}

template <class Visit> void BoardSolver::ForEachSolutionMod3(const Cells& rhs, Visit&& visit) const
{
    // Each product is at most 2 · 2 = 4, so the sum fits an int easily and one reduction at the
    // end is enough.
    const auto dot = [&](const std::vector<uint8_t>& row) {
        int sum = 0;
        for (int j = 0; j < cellCount_; ++j)
            sum += row[j] * rhs[j];
        return sum % 3;
    };
    for (const auto& row : consistency3_) {
        if (dot(row) != 0)
            return;
    }
    Cells base{};
    for (int i = 0; i < cellCount_; ++i)
        base[i] = static_cast<uint8_t>(dot(particular3_[i]));
    for (const Cells& k : kernel3_) {
        // Only the first cellCount_ entries are set, so a visitor must not use the values after
        // them.
        Cells x;
        for (int i = 0; i < cellCount_; ++i)
            x[i] = static_cast<uint8_t>((base[i] + k[i]) % 3);
        visit(x);
    }
}

long BoardSolver::KernelSize() const
{
    switch (colours_) {
    case 2:
        return static_cast<long>(kernel2_.size());
    case 3:
        return static_cast<long>(kernel3_.size());
    default: {
        long count = 0;
        // The solutions for a zero right-hand side are the kernel itself. Over Z/4 it is not
        // stored, so it is counted by walking it.
        ForEachSolutionMod4(Cells{}, [&](BitPresses) { ++count; });
        return count;
    }
    }
}

std::optional<Solution> BoardSolver::SolveMod2Power(const Cells& board) const
{
    // A negative cost means nothing found yet; 0 is a real result, for a board that is already
    // uniform.
    int bestCost = -1;
    int bestTarget = 0;
    BitPresses best;
    for (int s = 0; s < colours_; ++s) {
        const auto consider = [&](BitPresses x) {
            const int cost = std::popcount(x.low) + 2 * std::popcount(x.high);
            // The strict comparison keeps the first of equal costs, and s rises, so the lowest
            // target wins a tie.
            if (bestCost < 0 || cost < bestCost) {
                bestCost = cost;
                bestTarget = s;
                best = x;
            }
        };
        // The presses must change each cell by s − b (mod K).
        Cells rhs{};
        // Adding colours_ keeps the remainder non-negative: with 4 colours, s = 1 and state 3 give
        // (1 − 3 + 4) % 4 = 2 steps.
        for (int i = 0; i < cellCount_; ++i)
            rhs[i] = static_cast<uint8_t>((s - board[i] + colours_) % colours_);
        if (colours_ == 2) {
            uint64_t bits = 0;
            for (int i = 0; i < cellCount_; ++i)
                bits |= static_cast<uint64_t>(rhs[i]) << i;
            ForEachSolutionMod2(bits, consider);
        } else {
            ForEachSolutionMod4(rhs, consider);
        }
    }
    if (bestCost < 0)
        return std::nullopt;

    Solution solution{bestCost, bestTarget, std::vector<int>(cellCount_)};
    for (int i = 0; i < cellCount_; ++i)
        solution.presses[i] = static_cast<int>(((best.low >> i) & 1) + 2 * ((best.high >> i) & 1));
    return solution;
}

std::optional<Solution> BoardSolver::SolveMod3(const Cells& board) const
{
    int bestCost = -1;
    int bestTarget = 0;
    Cells best{};
    for (int s = 0; s < 3; ++s) {
        Cells rhs{};
        for (int i = 0; i < cellCount_; ++i)
            rhs[i] = static_cast<uint8_t>((s - board[i] + 3) % 3);
        // The entries of x are already 0 .. 2, so their plain sum is the number of clicks.
        ForEachSolutionMod3(rhs, [&](const Cells& x) {
            int cost = 0;
            for (int i = 0; i < cellCount_; ++i)
                cost += x[i];
            if (bestCost < 0 || cost < bestCost) {
                bestCost = cost;
                bestTarget = s;
                best = x;
            }
        });
    }
    if (bestCost < 0)
        return std::nullopt;
    return Solution{bestCost, bestTarget, std::vector<int>(best.begin(), best.begin() + cellCount_)};
}

std::optional<Solution> BoardSolver::Solve(std::span<const int16_t> board) const
{
    if (static_cast<int>(board.size()) != cellCount_)
        throw std::invalid_argument("BoardSolver::Solve: expected " + std::to_string(cellCount_) + " cells");
    Cells cells{};
    for (int i = 0; i < cellCount_; ++i) {
        // Checked before the narrowing cast, which would turn −1 into 255.
        if (board[i] < 0 || board[i] >= colours_)
            throw std::invalid_argument("BoardSolver::Solve: state out of range");
        cells[i] = static_cast<uint8_t>(board[i]);
    }
    return colours_ == 3 ? SolveMod3(cells) : SolveMod2Power(cells);
}

} // namespace zentile::solver

// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "StageGenerator.h"

#include <algorithm>
#include <limits>
#include <random>
#include <stdexcept>

#include "solver/BoardSolver.h"
#include "solver/PressEffect.h"

namespace zentile::stagetool {

namespace {

// std::mt19937_64 is fully defined by the standard, the distributions of
// <random> are not; drawing ranges here keeps a seed's stage file the same
// with every standard library.
class SeededRandom {
public:
    SeededRandom(uint64_t seed, int stream)
        : engine_(seed ^ (0x9E3779B97F4A7C15ull * (stream + 1)))
    {}

    // A uniform integer in 0 .. bound − 1, for bound ≥ 1.
    int Below(int bound)
    {
        const uint64_t range = static_cast<uint64_t>(bound);
        const uint64_t max = std::numeric_limits<uint64_t>::max();
        const uint64_t limit = max - max % range;
        uint64_t value;
        do
            value = engine_();
        while (value >= limit);
        return static_cast<int>(value % range);
    }

private:
    std::mt19937_64 engine_;
};

// Makes boards by clicking on a uniform board.
class BoardMaker {
public:
    explicit BoardMaker(const StageMode& mode)
        : mode_(mode)
        , cells_(mode.size * mode.size)
        , stepped_(solver::CellsSteppedByPress(mode.size))
    {}

    int Cells() const { return cells_; }

    // A uniform board with each cell clicked presses[cell] times.
    std::vector<int16_t> Make(int uniformState, const std::vector<int>& presses) const
    {
        std::vector<int16_t> board(cells_, static_cast<int16_t>(uniformState));
        for (int press = 0; press < cells_; ++press) {
            for (int cell : stepped_[press])
                board[cell] = static_cast<int16_t>((board[cell] + presses[press]) % mode_.colours);
        }
        return board;
    }

    // A random solvable board: any start colour, any press vector, all equally likely.
    std::vector<int16_t> RandomBoard(SeededRandom& random) const
    {
        const int uniform = random.Below(mode_.colours);
        std::vector<int> presses(cells_);
        for (int& p : presses)
            p = random.Below(mode_.colours);
        return Make(uniform, presses);
    }

    // A uniform board after a few random clicks: light boards come from here.
    std::vector<int16_t> ClickedBoard(SeededRandom& random) const
    {
        const int uniform = random.Below(mode_.colours);
        const int clicks = 1 + random.Below(cells_ * (mode_.colours - 1));
        std::vector<int> presses(cells_, 0);
        for (int i = 0; i < clicks; ++i)
            ++presses[random.Below(cells_)];
        return Make(uniform, presses);
    }

private:
    StageMode mode_;
    int cells_;
    std::vector<std::vector<int>> stepped_;
};

constexpr int kPercentileSamples = 4000;
constexpr int kMaxAttempts = 1'000'000;

struct ClickSpread {
    int percentile90;
    int percentile95;
    int maximum;
};

// The minimum clicks of random solvable boards, from a fixed-size sample.
ClickSpread MeasureSpread(const StageMode& mode, const BoardMaker& maker, SeededRandom& random)
{
    const auto& solver = solver::BoardSolver::For(mode.size, mode.colours);
    std::vector<int> clicks;
    clicks.reserve(kPercentileSamples);
    for (int i = 0; i < kPercentileSamples; ++i)
        clicks.push_back(solver.Solve(maker.RandomBoard(random))->clicks);
    std::sort(clicks.begin(), clicks.end());
    // The p-th percentile is the least value that at least p % of the sample do not exceed.
    const auto percentile = [&](int p) { return clicks[(p * clicks.size() + 99) / 100 - 1]; };
    return {percentile(90), percentile(95), clicks.back()};
}

// The fewest clicks wanted for stages 1 to 9: an even climb from a gentle
// opening to a finale above the 90th percentile.
std::vector<int> DifficultyCurve(const StageMode& mode, const ClickSpread& spread)
{
    int first = std::max(2, (spread.percentile95 + 2) / 4);
    if (mode.colours == 2)
        first = std::min(first, 3);
    const int last = std::min(std::max(spread.percentile95, spread.percentile90 + 1), spread.maximum);
    std::vector<int> curve;
    curve.reserve(kStagesPerMode);
    for (int i = 0; i < kStagesPerMode; ++i)
        curve.push_back(first + ((last - first) * i + 4) / 8);
    return curve;
}

// The i-th of the eight rotations and reflections of a size × size board, as
// the cell each cell goes to.
int Transform(int cell, int size, int symmetry)
{
    int r = cell / size;
    int c = cell % size;
    if (symmetry & 4)
        std::swap(r, c);
    if (symmetry & 1)
        r = size - 1 - r;
    if (symmetry & 2)
        c = size - 1 - c;
    return r * size + c;
}

} // namespace

bool BoardsAlike(const std::vector<int16_t>& a, const std::vector<int16_t>& b, int size, int colours)
{
    if (a.size() != b.size())
        return false;
    for (int symmetry = 0; symmetry < 8; ++symmetry) {
        for (int shift = 0; shift < colours; ++shift) {
            bool same = true;
            for (size_t i = 0; i < a.size() && same; ++i)
                same = b[Transform(static_cast<int>(i), size, symmetry)] == (a[i] + shift) % colours;
            if (same)
                return true;
        }
    }
    return false;
}

GeneratedStageSet GenerateStages(uint64_t seed)
{
    GeneratedStageSet set;
    set.seed = seed;
    for (size_t m = 0; m < kStageModes.size(); ++m) {
        const StageMode& mode = kStageModes[m];
        const BoardMaker maker(mode);
        const auto& solver = solver::BoardSolver::For(mode.size, mode.colours);
        // Each mode draws from a stream of its own, so a change to one mode
        // leaves the others as they were.
        SeededRandom random(seed, static_cast<int>(m));
        const ClickSpread spread = MeasureSpread(mode, maker, random);
        const std::vector<int> curve = DifficultyCurve(mode, spread);

        GeneratedMode generated{mode, spread.percentile90, std::vector<GeneratedStage>(kStagesPerMode)};
        int filled = 0;
        for (int attempt = 0; filled < kStagesPerMode; ++attempt) {
            if (attempt == kMaxAttempts)
                throw std::runtime_error("no stages found for " + ModeName(mode));
            const auto board = attempt % 2 == 0 ? maker.ClickedBoard(random) : maker.RandomBoard(random);
            const int clicks = solver.Solve(board)->clicks;

            // The first stage still open whose wanted clicks this board has.
            int stage = 0;
            while (stage < kStagesPerMode && !(generated.stages[stage].board.empty() && curve[stage] == clicks))
                ++stage;
            if (stage == kStagesPerMode)
                continue;
            const auto alike = [&](const GeneratedStage& s) {
                return !s.board.empty() && BoardsAlike(s.board, board, mode.size, mode.colours);
            };
            if (std::any_of(generated.stages.begin(), generated.stages.end(), alike))
                continue;
            // The same values as a stage of another colour count look the same on screen.
            const auto sameCells = [&](const GeneratedMode& other) {
                return std::any_of(other.stages.begin(), other.stages.end(),
                                   [&](const GeneratedStage& s) { return s.board == board; });
            };
            if (std::any_of(set.modes.begin(), set.modes.end(), sameCells))
                continue;

            generated.stages[stage] = GeneratedStage{StageRef{mode, stage + 1}.Id(), board, clicks};
            ++filled;
        }
        set.modes.push_back(std::move(generated));
    }
    return set;
}

std::string StageFileText(const GeneratedStageSet& set)
{
    const std::string eol = "\r\n";
    // A comma or a double quote would end or open a record inside a comment
    // line, so the comments hold neither.
    std::string text = "// Zentile stages made by: zentile-stages generate --seed " + std::to_string(set.seed) + eol;
    for (const GeneratedMode& mode : set.modes) {
        const int size = mode.mode.size;
        text.append("// ").append(std::to_string(size)).append("x").append(std::to_string(size));
        text.append(" with ").append(std::to_string(mode.mode.colours)).append(" colours: fewest clicks by stage");
        for (const GeneratedStage& stage : mode.stages)
            text.append(" ").append(std::to_string(stage.clicks));
        text += eol;
        for (const GeneratedStage& stage : mode.stages) {
            text += stage.id + eol;
            for (int r = 0; r < size; ++r) {
                for (int c = 0; c < size; ++c) {
                    if (c > 0)
                        text += '#';
                    text += std::to_string(stage.board[r * size + c]);
                }
                text += eol;
            }
        }
    }
    return text;
}

} // namespace zentile::stagetool

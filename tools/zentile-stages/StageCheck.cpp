// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "StageCheck.h"

#include "stages/OutsideText.h"
#include "stages/StageReader.h"

namespace zentile::stagetool {

namespace {

std::string DescribeReadError(const StageReadError& error, int size)
{
    switch (error.kind) {
    case StageReadError::Kind::ShortRow:
        return "a row has fewer than " + std::to_string(size) + " values separated by '#'";
    case StageReadError::Kind::NotANumber:
        // True for an empty field as well as for one of blanks and tabs, since neither holds
        // another character.
        if (error.field.find_first_not_of(" \t") == std::string::npos)
            return "an empty value where a state belongs (a blank line or '##' gives one)";
        return "'" + QuoteOutsideText(error.field) + "' is not a whole number from -32768 to 32767";
    case StageReadError::Kind::TooManyValues:
        return "more than " + std::to_string(kCellTableSize) + " values";
    case StageReadError::Kind::FileMissing:
    case StageReadError::Kind::FileUnreadable:
        break; // the reader works on text and never reports these
    }
    return "unreadable";
}

bool IsUniform(const std::vector<int16_t>& board)
{
    for (int16_t v : board) {
        // front() is reached only inside the loop, so an empty board is never dereferenced; it
        // would count as uniform.
        if (v != board.front())
            return false;
    }
    return true;
}

} // namespace

// The tests run from cheap to costly and stop at the first failure. Each failure sets problem and
// kind together, because Playable() looks at problem alone while kind tells the faults apart.
StageCheck CheckStage(std::string_view fileText, const StageMode& mode, int stage)
{
    StageCheck check;
    check.id = StageRef{mode, stage}.Id();
    check.mode = mode;

    const StageReadResult read = ReadStage(fileText, check.id, mode.size);
    if (read.error) {
        check.problem = DescribeReadError(*read.error, mode.size);
        check.kind = StageProblem::Malformed;
        // Only a read error has a line to point at; the later problems leave line at 0.
        check.line = read.error->line;
        return check;
    }
    const int cells = mode.size * mode.size;
    const int count = read.values.count;
    if (count == 0) {
        check.problem = "missing from the file";
        check.kind = StageProblem::Missing;
        return check;
    }
    // A 5x5 stage with 20 values is reported as having 4 rows, expected 5.
    if (count != cells) {
        // The reader takes the first `size` fields of every row, so a wrong
        // count means a wrong number of rows (or a header given twice).
        check.problem = "has " + std::to_string(count / mode.size) + " rows, expected " + std::to_string(mode.size);
        check.kind = StageProblem::Malformed;
        return check;
    }
    for (int i = 0; i < cells; ++i) {
        // The index runs row by row, so in a 3x3 stage i = 7 is reported as row 3, column 2, both
        // counted from 1.
        const int16_t v = read.values.states[i];
        if (v < 0 || v >= mode.colours) {
            check.problem = "value " + std::to_string(v) + " in row " + std::to_string(i / mode.size + 1) + ", column "
                            + std::to_string(i % mode.size + 1) + " is not a state from 0 to "
                            + std::to_string(mode.colours - 1);
            check.kind = StageProblem::Malformed;
            return check;
        }
    }
    // The board is filled only after every value has passed the range test. A missing or malformed
    // stage therefore keeps an empty board, and the solver sees only states the mode has. Uniform
    // and unsolvable stages do keep theirs.
    check.board.assign(read.values.states.begin(), read.values.states.begin() + cells);
    if (IsUniform(check.board)) {
        check.problem = "every cell already holds " + std::to_string(check.board.front())
                        + ": the stage is clear before the first click";
        check.kind = StageProblem::Uniform;
        return check;
    }
    check.solution = solver::BoardSolver::For(mode.size, mode.colours).Solve(check.board);
    if (!check.solution) {
        check.problem = "no clicks make every cell the same colour";
        check.kind = StageProblem::Unsolvable;
    }
    return check;
}

std::vector<StageCheck> CheckAllStages(std::string_view fileText)
{
    // Stage s of the mode at index m lands at m * kStagesPerMode + s - 1. A failed stage still
    // takes its place, so positions do not shift.
    std::vector<StageCheck> checks;
    for (const StageMode& mode : kStageModes) {
        for (int stage = 1; stage <= kStagesPerMode; ++stage)
            checks.push_back(CheckStage(fileText, mode, stage));
    }
    return checks;
}

} // namespace zentile::stagetool

// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "ToolCommands.h"

#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <iomanip>
#include <ostream>

#include "StageCheck.h"
#include "StageGenerator.h"
#include "stages/StageFile.h"

namespace zentile::stagetool {

namespace {

// The std::string bytes are taken as UTF-8, since that is how QString::fromStdString reads them.
QString QtPath(const std::string& path)
{
    return QString::fromStdString(path);
}

// Missing leaves the switch and shares the last return, which also gives the function a value
// should no case match. ReadDataFile words Missing itself, so from there only the other kinds
// arrive.
std::string Reason(const FileReadError& error)
{
    switch (error.kind) {
    case FileReadError::Kind::Missing:
        break;
    case FileReadError::Kind::Folder:
        return "it is a folder";
    case FileReadError::Kind::NotRegular:
        return "not a regular file";
    case FileReadError::Kind::OpenFailed:
    case FileReadError::Kind::ReadFailed:
        // The number was stored with the error, so later calls that change errno cannot alter the
        // reason.
        return std::strerror(error.errorNumber);
    case FileReadError::Kind::OutOfMemory:
        return "too large to hold in memory";
    }
    return "no such file";
}

// Writes "zentile-stages: PATH:LINE: ID: PROBLEM". A line of 0 means there is none to point at,
// and then ":LINE" is left out.
void ReportProblem(const StageCheck& check, const std::string& path, std::ostream& err)
{
    err << kToolName << ": " << path;
    if (check.line > 0)
        err << ":" << check.line;
    err << ": " << check.id << ": " << check.problem << "\n";
}

} // namespace

std::optional<std::string> ReadDataFile(const std::string& path, std::ostream& err)
{
    FileText file = ReadStageFile(path);
    // The move is needed because text is a member of file: returning it plainly would copy the
    // whole text.
    if (!file.error)
        return std::move(file.text);
    err << kToolName << ": " << path << ": ";
    if (file.error->kind == FileReadError::Kind::Missing)
        err << "no such file\n";
    else
        err << "cannot read the file: " << Reason(*file.error) << "\n";
    return std::nullopt;
}

// A failed flush overrides code, so even a check in which all stages passed ends with kExitFailed
// when its report was not written.
int FinishOutput(int code, std::ostream& out, std::ostream& err)
{
    // A write that failed before the flush left its errno behind.
    if (out.good())
        errno = 0;
    if (out.flush())
        return code;
    // Saved before anything goes to err, as those writes may change errno themselves. A 0 means no
    // reason is known, and the message then ends without one.
    const int error = errno;
    err << kToolName << ": cannot write to standard output";
    if (error != 0)
        err << ": " << std::strerror(error);
    err << "\n";
    return kExitFailed;
}

int RunCheck(const std::string& path, std::ostream& out, std::ostream& err)
{
    const auto text = ReadDataFile(path, err);
    if (!text)
        return kExitFailed;

    // A stage with a problem is an entry in this list and does not stop the run, so one call
    // reports all failures.
    const std::vector<StageCheck> checks = CheckAllStages(*text);
    int failed = 0;
    for (size_t i = 0; i < checks.size(); ++i) {
        const StageCheck& check = checks[i];
        // The headings rely on the checks coming mode by mode, kStagesPerMode to each. With nine
        // per mode a new table starts at i = 0, 9, 18 and so on.
        if (i % kStagesPerMode == 0) {
            if (i > 0)
                out << "\n";
            out << ModeName(check.mode) << "\n"
                << "  stage  clicks  target\n";
        }
        out << "  " << check.id << " ";
        if (check.Playable()) {
            // setw holds for the next item only, so it is repeated. Eight is the width of "
            // clicks" and of "  target" in the heading. The solution may be read because
            // Playable() was tested.
            out << std::setw(8) << check.solution->clicks << std::setw(8) << check.solution->target << "\n";
        } else {
            out << std::setw(8) << "-" << std::setw(8) << "-"
                << "  FAILED: " << check.problem << "\n";
            ReportProblem(check, path, err);
            ++failed;
        }
    }
    out << "\n";
    if (failed == 0)
        out << "All " << checks.size() << " stages are playable.\n";
    else
        out << failed << " of " << checks.size() << " stages failed.\n";
    return FinishOutput(failed == 0 ? kExitOk : kExitFailed, out, err);
}

int RunSolve(const StageRef& stage, const std::string& path, std::ostream& out, std::ostream& err)
{
    const auto text = ReadDataFile(path, err);
    if (!text)
        return kExitFailed;
    const StageCheck check = CheckStage(*text, stage.mode, stage.stage);
    // Tested before the first write to out, so a stage without a solution leaves out empty and is
    // reported on err alone.
    if (!check.Playable()) {
        ReportProblem(check, path, err);
        return kExitFailed;
    }

    const solver::Solution& solution = *check.solution;
    const int size = stage.mode.size;
    out << check.id << " (" << ModeName(stage.mode) << "): " << solution.clicks
        << (solution.clicks == 1 ? " click makes" : " clicks make") << " every cell " << solution.target << ".\n\n";

    out << "Clicks per cell:\n";
    for (int r = 0; r < size; ++r) {
        out << " ";
        for (int c = 0; c < size; ++c)
            out << " " << solution.presses[r * size + c];
        out << "\n";
    }

    // Row by row works: were the board uniform after some of the clicks,
    // those clicks would be a shorter solution than this least one.
    out << "\nClicks in order, as (row, column) from (1, 1) at the top left:\n";
    int written = 0;
    for (int cell = 0; cell < size * size; ++cell) {
        // A cell to be pressed twice is listed twice in a row, and one with 0 presses not at all.
        for (int t = 0; t < solution.presses[cell]; ++t) {
            // Ten clicks go on a line: click 0 gets the indent, click 10 a line break and the
            // indent, the others one space.
            out << (written % 10 == 0 ? (written > 0 ? "\n  " : "  ") : " ");
            // Cells are numbered row by row from 0. With size 7, cell 17 is row 17 / 7 = 2 and
            // column 17 % 7 = 3, printed as (3, 4).
            out << "(" << cell / size + 1 << ", " << cell % size + 1 << ")";
            ++written;
        }
    }
    out << "\n";
    return FinishOutput(kExitOk, out, err);
}

int RunGenerate(uint64_t seed, const std::optional<std::string>& outPath, std::ostream& out, std::ostream& err)
{
    const std::string text = StageFileText(GenerateStages(seed));
    if (!outPath) {
        out << text;
        return FinishOutput(kExitOk, out, err);
    }
    QSaveFile file(QtPath(*outPath));
    // The order matters: commit runs only after open and write succeeded, and it alone puts the
    // new file in place of outPath. If a step fails, a file already there keeps its content.
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), static_cast<qint64>(text.size())) < 0
        || !file.commit()) {
        err << kToolName << ": " << *outPath << ": cannot write the file: " << file.errorString().toStdString() << "\n";
        return kExitFailed;
    }
    return kExitOk;
}

} // namespace zentile::stagetool

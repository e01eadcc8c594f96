#include "ToolCommands.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <iomanip>
#include <ostream>

#include "SheetRender.h"
#include "StageCheck.h"
#include "StageGenerator.h"

namespace zentile::stagetool {

namespace {

constexpr const char* kProgram = "zentile-stages";

QString QtPath(const std::string& path) { return QString::fromStdString(path); }

// Reads the whole file, or reports why not on err.
std::optional<std::string> ReadDataFile(const std::string& path, std::ostream& err)
{
    const QFileInfo info(QtPath(path));
    if (!info.exists()) {
        err << kProgram << ": " << path << ": no such file\n";
        return std::nullopt;
    }
    QFile file(QtPath(path));
    if (info.isDir() || !file.open(QIODevice::ReadOnly)) {
        err << kProgram << ": " << path << ": cannot read the file"
            << (info.isDir() ? std::string(": it is a folder") : ": " + file.errorString().toStdString()) << "\n";
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    return bytes.toStdString();
}

void ReportProblem(const StageCheck& check, const std::string& path, std::ostream& err)
{
    err << kProgram << ": " << path;
    if (check.line > 0)
        err << ":" << check.line;
    err << ": " << check.id << ": " << check.problem << "\n";
}

} // namespace

std::optional<StageRef> ParseStageId(const std::string& text)
{
    if (text.size() != 4 || text[0] != 'S')
        return std::nullopt;
    const int size = text[1] - '0';
    const int colours = text[2] - '0';
    const int stage = text[3] - '0';
    if ((size != 3 && size != 5 && size != 7) || colours < 2 || colours > 4 || stage < 1 || stage > 9)
        return std::nullopt;
    return StageRef{{size, colours}, stage};
}

std::optional<StageMode> ParseModeId(const std::string& text)
{
    if (text.size() != 3 || text[0] != 'S')
        return std::nullopt;
    for (const StageMode& mode : kStageModes) {
        if (text[1] - '0' == mode.size && text[2] - '0' == mode.colours)
            return mode;
    }
    return std::nullopt;
}

int RunCheck(const std::string& path, std::ostream& out, std::ostream& err)
{
    const auto text = ReadDataFile(path, err);
    if (!text)
        return kExitFailed;

    const std::vector<StageCheck> checks = CheckAllStages(*text);
    int failed = 0;
    for (size_t i = 0; i < checks.size(); ++i) {
        const StageCheck& check = checks[i];
        if (i % kStagesPerMode == 0) {
            if (i > 0)
                out << "\n";
            out << ModeName(check.mode) << "\n"
                << "  stage  clicks  target\n";
        }
        out << "  " << check.id << " ";
        if (check.Playable()) {
            out << std::setw(8) << check.solution->clicks << std::setw(8) << check.solution->target << "\n";
        } else {
            out << std::setw(8) << "-" << std::setw(8) << "-" << "  FAILED: " << check.problem << "\n";
            ReportProblem(check, path, err);
            ++failed;
        }
    }
    out << "\n";
    if (failed == 0)
        out << "All " << checks.size() << " stages are playable.\n";
    else
        out << failed << " of " << checks.size() << " stages failed.\n";
    return failed == 0 ? kExitOk : kExitFailed;
}

int RunSolve(const StageRef& stage, const std::string& path, std::ostream& out, std::ostream& err)
{
    const auto text = ReadDataFile(path, err);
    if (!text)
        return kExitFailed;
    const StageCheck check = CheckStage(*text, stage.mode, stage.stage);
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
        for (int t = 0; t < solution.presses[cell]; ++t) {
            out << (written % 10 == 0 ? (written > 0 ? "\n  " : "  ") : " ");
            out << "(" << cell / size + 1 << ", " << cell % size + 1 << ")";
            ++written;
        }
    }
    out << "\n";
    return kExitOk;
}

int RunGenerate(uint64_t seed, const std::optional<std::string>& outPath, std::ostream& out, std::ostream& err)
{
    const std::string text = StageFileText(GenerateStages(seed));
    if (!outPath) {
        out << text;
        return out ? kExitOk : kExitFailed;
    }
    QSaveFile file(QtPath(*outPath));
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), static_cast<qint64>(text.size())) < 0
        || !file.commit()) {
        err << kProgram << ": " << *outPath << ": cannot write the file: " << file.errorString().toStdString()
            << "\n";
        return kExitFailed;
    }
    return kExitOk;
}

int RunRender(const RenderRequest& request, const std::string& path, std::ostream& err)
{
    const auto text = ReadDataFile(path, err);
    if (!text)
        return kExitFailed;
    if (!SheetFontInstalled()) {
        err << kProgram << ": IPA P Gothic is not installed (Debian package fonts-ipafont-gothic)\n";
        return kExitFailed;
    }

    SheetContent content;
    content.fileName = QFileInfo(QtPath(path)).fileName();
    content.solutions = request.solutions;
    if (request.stage) {
        content.single = true;
        content.stages.push_back(CheckStage(*text, request.stage->mode, request.stage->stage));
    } else {
        std::vector<StageMode> modes;
        for (const StageMode& mode : kStageModes) {
            const auto same = [&](const StageMode& m) { return m.size == mode.size && m.colours == mode.colours; };
            if (request.modes.empty() || std::any_of(request.modes.begin(), request.modes.end(), same))
                modes.push_back(mode);
        }
        content.stages = CheckModes(*text, modes);
    }

    QString error;
    if (!WriteSheet(content, QtPath(request.outPath), error)) {
        err << kProgram << ": " << request.outPath << ": " << error.toStdString() << "\n";
        return kExitFailed;
    }
    return kExitOk;
}

} // namespace zentile::stagetool

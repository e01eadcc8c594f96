// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "RenderCommand.h"

#include <QFileInfo>

#include <algorithm>
#include <ostream>

#include "SheetRender.h"
#include "StageCheck.h"
#include "stages/OutsideText.h"

namespace zentile::stagetool {

// Reads the data file, checks the stages asked for and hands the results to WriteSheet. An
// unreadable file or a missing font ends the run before any stage is checked.
int RunRender(const RenderRequest& request, const std::string& path, std::ostream& err)
{
    const auto text = ReadDataFile(path, err);
    if (!text)
        return kExitFailed;
    if (!SheetFontInstalled()) {
        err << kToolName << ": IPA P Gothic is not installed (Debian package fonts-ipafont-gothic)\n";
        return kExitFailed;
    }

    SheetContent content;
    content.fileName = QString::fromStdString(
        QuoteOutsideText(QFileInfo(QString::fromStdString(path)).fileName().toStdString(), std::string::npos));
    content.solutions = request.solutions;
    if (request.stage) {
        // The layout of a single sheet reads only the first entry of stages, so exactly one is
        // added, playable or not.
        content.single = true;
        content.stages.push_back(CheckStage(*text, request.stage->mode, request.stage->stage));
    } else {
        // Walking kStageModes rather than the request gives file order and drops repeats: a mode
        // named twice is drawn once.
        std::vector<StageMode> modes;
        for (const StageMode& mode : kStageModes) {
            if (request.modes.empty()
                || std::find(request.modes.begin(), request.modes.end(), mode) != request.modes.end())
                modes.push_back(mode);
        }
        // Gives kStagesPerMode entries for each mode, the grouping by which the sheet forms its
        // rows.
        content.stages = CheckModes(*text, modes);
    }

    QString error;
    if (!WriteSheet(content, QString::fromStdString(request.outPath), error)) {
        err << kToolName << ": " << request.outPath << ": " << error.toStdString() << "\n";
        return kExitFailed;
    }
    return kExitOk;
}

} // namespace zentile::stagetool

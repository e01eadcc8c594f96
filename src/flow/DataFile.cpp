// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "DataFile.h"

#include "modPublic.h"
#include "stages/OutsideText.h"
#include "texts/Texts.h"

namespace zentile {

std::optional<StageReadError> LoadStage(const FileText& file, const std::string& stageId)
{
    if (file.error) {
        const auto kind = file.error->kind == FileReadError::Kind::Missing ? StageReadError::Kind::FileMissing
                                                                           : StageReadError::Kind::FileUnreadable;
        return StageReadError{kind, 0, {}};
    }

    // BoardSize must already hold the new game's size; the set-up procedures assign it before
    // GameStart calls this.
    const StageReadResult result = ReadStage(file.text, stageId, modPublic::BoardSize);
    if (result.error)
        return result.error;
    static_assert(std::tuple_size_v<decltype(result.values.states)> <= std::tuple_size_v<decltype(modPublic::Cells)>,
                  "every value the reader accepts has a cell");
    // The count comes from the file, not from CellCount. If a 3x3 stage gives 7 values, cells 7
    // and 8 keep the 0 that GameEnd left; surplus values land beyond the board's cells.
    for (int i = 0; i < result.values.count; ++i)
        modPublic::Cells[i].State = result.values.states[i];
    return std::nullopt;
}

std::string DescribeStageError(const StageReadError& error, const std::string& fileName, const std::string& stageId)
{
    // The file name is quoted without a length limit, unlike the field below, so the player sees
    // which file was meant.
    const std::string where = std::string(texts::kStageFileLabel) + QuoteOutsideText(fileName, std::string::npos) + "\n"
                              + std::string(texts::kStageLabel) + stageId
                              + (error.line > 0
                                     ? "\n" + std::string(texts::kStageLineLabel) + std::to_string(error.line)
                                     : std::string());

    std::string what;
    switch (error.kind) {
    case StageReadError::Kind::FileMissing:
        what = texts::kStageFileMissing;
        break;
    case StageReadError::Kind::FileUnreadable:
        what = texts::kStageFileUnreadable;
        break;
    case StageReadError::Kind::ShortRow:
        what = texts::kStageRowShort;
        break;
    case StageReadError::Kind::NotANumber:
        // Cut short, so that a runaway field cannot flood the message box.
        what = std::string(texts::kStageValueBefore) + QuoteOutsideText(error.field)
               + std::string(texts::kStageValueAfter);
        break;
    case StageReadError::Kind::TooManyValues:
        // The limit named is the size of the whole cell table, not the cell count of the current
        // board.
        what = std::string(texts::kStageValuesBefore) + std::to_string(kCellTableSize)
               + std::string(texts::kStageValuesAfter);
        break;
    }
    // The reason comes first, then file, stage and line, and after a blank line the notice that
    // the title follows, which GameStart carries out through GameEnd.
    return what + "\n" + where + "\n\n" + std::string(texts::kBackToTitle);
}

} // namespace zentile

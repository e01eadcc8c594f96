// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "DataFile.h"

#include "modPublic.h"
#include "stages/OutsideText.h"

namespace zentile {

std::optional<StageReadError> LoadStage(const FileText& file, const std::string& stageId)
{
    if (file.error) {
        const auto kind = file.error->kind == FileReadError::Kind::Missing ? StageReadError::Kind::FileMissing
                                                                           : StageReadError::Kind::FileUnreadable;
        return StageReadError{kind, 0, {}};
    }

    const StageReadResult result = ReadStage(file.text, stageId, modPublic::BoardSize);
    if (result.error)
        return result.error;
    static_assert(std::tuple_size_v<decltype(result.values.states)> <= std::tuple_size_v<decltype(modPublic::Cells)>,
                  "every value the reader accepts has a cell");
    for (int i = 0; i < result.values.count; ++i)
        modPublic::Cells[i].State = result.values.states[i];
    return std::nullopt;
}

std::string DescribeStageError(const StageReadError& error, const std::string& fileName, const std::string& stageId)
{
    const std::string where = "ファイル: " + QuoteOutsideText(fileName, std::string::npos) + "\nステージ: " + stageId
                              + (error.line > 0 ? "\n行: " + std::to_string(error.line) : std::string());

    std::string what;
    switch (error.kind) {
    case StageReadError::Kind::FileMissing:
        what = "ステージデータファイルが見つかりません。";
        break;
    case StageReadError::Kind::FileUnreadable:
        what = "ステージデータファイルを読み込めません。";
        break;
    case StageReadError::Kind::ShortRow:
        what = "ステージデータの行に、盤の一辺の数だけ値がありません。";
        break;
    case StageReadError::Kind::NotANumber:
        // Cut short, so that a runaway field cannot flood the message box.
        what = "ステージデータの値「" + QuoteOutsideText(error.field)
               + "」が -32768 から 32767 までの整数ではありません。";
        break;
    case StageReadError::Kind::TooManyValues:
        what = "ステージデータの値が " + std::to_string(kCellTableSize) + " 個を超えています。";
        break;
    }
    return what + "\n" + where + "\n\nタイトル画面に戻ります。";
}

} // namespace zentile

#include "DataFile.h"

#include <QCoreApplication>

#include <exception>
#include <fstream>
#include <iterator>
#include <system_error>

#include "modPublic.h"

namespace zentile {

std::filesystem::path DataFilePath()
{
    const std::filesystem::path dir = QCoreApplication::applicationDirPath().toStdU16String();
    return dir / "Zentile.dat";
}

namespace {

std::optional<StageReadError> ReadWholeFile(const std::filesystem::path& path, std::string& text)
{
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (status.type() == std::filesystem::file_type::not_found)
        return StageReadError{StageReadError::Kind::FileMissing, 0, {}};
    // Only a regular file: opening a named pipe would wait for a writer for
    // ever, and a device such as /dev/zero never ends.
    if (ec || !std::filesystem::is_regular_file(status))
        return StageReadError{StageReadError::Kind::FileUnreadable, 0, {}};

    std::ifstream in(path, std::ios::binary);
    if (!in)
        return StageReadError{StageReadError::Kind::FileUnreadable, 0, {}};
    try {
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::exception&) {
        // The file buffer throws on a failed read (an I/O error), and a file
        // too large for memory fails to allocate: both mean it cannot be read.
        text.clear();
        return StageReadError{StageReadError::Kind::FileUnreadable, 0, {}};
    }
    if (in.bad())
        return StageReadError{StageReadError::Kind::FileUnreadable, 0, {}};
    return std::nullopt;
}

} // namespace

std::optional<StageReadError> LoadStage(const std::string& stageId)
{
    std::string text;
    if (auto error = ReadWholeFile(DataFilePath(), text))
        return error;

    const StageReadResult result = ReadStage(text, stageId, modPublic::BoardSize);
    if (result.error)
        return result.error;
    for (int i = 0; i < result.values.count; ++i)
        modPublic::Cells[i].State = result.values.states[i];
    return std::nullopt;
}

std::string DescribeStageError(const StageReadError& error, const std::filesystem::path& file,
                               const std::string& stageId)
{
    const std::u8string name = file.u8string();
    const std::string where = "ファイル: " + std::string(name.begin(), name.end()) + "\nステージ: " + stageId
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
    case StageReadError::Kind::NotANumber: {
        // Keep a runaway field from flooding the message box.
        std::string shown = error.field.substr(0, 20);
        if (error.field.size() > shown.size())
            shown += "…";
        what = "ステージデータの値「" + shown + "」が -32768 から 32767 までの整数ではありません。";
        break;
    }
    case StageReadError::Kind::TooManyValues:
        what = "ステージデータの値が 50 個を超えています。";
        break;
    }
    return what + "\n" + where + "\n\nタイトル画面に戻ります。";
}

} // namespace zentile

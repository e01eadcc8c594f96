// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

// libFuzzer harness for ReadStage. An input is one byte that picks the board
// size, four bytes of stage identifier, then the text of a data file:
//
//   byte 0      '3', '5' or '7' as such; any other byte picks 3, 5, 7 by its value mod 3
//   bytes 1-4   the requested stage identifier, any four bytes
//   bytes 5-    the data file
//
// Besides running under ASan and UBSan, it checks what the reader promises.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "stages/StageReader.h"

namespace {

void Require(bool condition, const char* what)
{
    if (!condition) {
        // If even stderr fails there is nothing better to do: the abort follows.
        static_cast<void>(std::fprintf(stderr, "stage reader invariant broken: %s\n", what));
        std::abort();
    }
}

int BoardSizeOf(uint8_t byte)
{
    if (byte == '3' || byte == '5' || byte == '7')
        return byte - '0';
    static constexpr int kSizes[] = {3, 5, 7};
    return kSizes[byte % 3];
}

// Lines of the text as the reader counts them: CR LF, LF and CR each end one.
int LineCount(std::string_view text)
{
    int lines = 1;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            ++lines;
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 5)
        return 0;
    const int boardSize = BoardSizeOf(data[0]);
    const std::string_view stageId(reinterpret_cast<const char*>(data + 1), 4);
    const std::string_view text(reinterpret_cast<const char*>(data + 5), size - 5);

    using zentile::StageReadError;
    const zentile::StageReadResult result = zentile::ReadStage(text, stageId, boardSize);
    const int count = result.values.count;

    Require(count >= 0 && count <= 50, "0 <= count <= 50");
    // A header record starts with "S", so no other identifier ever matches.
    if (stageId.front() != 'S')
        Require(count == 0 && !result.error, "an identifier without S reads nothing");

    if (!result.error) {
        Require(count % boardSize == 0, "a clean read takes whole rows");
        return 0;
    }
    const StageReadError& error = *result.error;
    Require(error.kind == StageReadError::Kind::ShortRow || error.kind == StageReadError::Kind::NotANumber
                || error.kind == StageReadError::Kind::TooManyValues,
            "the reader reports only row errors");
    Require(error.line >= 1 && error.line <= LineCount(text), "a row error names a line of the text");
    // The index check comes first: only a full table reports too many values.
    Require((error.kind == StageReadError::Kind::TooManyValues) == (count == 50),
            "too many values exactly when the table is full");
    if (error.kind == StageReadError::Kind::NotANumber) {
        Require(text.find(error.field) != std::string_view::npos, "the bad field is quoted from the text");
    } else {
        Require(error.field.empty(), "only a bad number carries a field");
    }
    return 0;
}

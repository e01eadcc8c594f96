// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "StageModes.h"

namespace zentile {

// What can be wrong with the requested stage in a data file.
struct StageReadError {
    enum class Kind {
        FileMissing,    // no file at the path
        FileUnreadable, // not a regular file, no permission, or a read error
        ShortRow,       // a row with fewer than BoardSize '#'-separated fields
        NotANumber,     // a field that is not a decimal 16-bit signed integer
        TooManyValues,  // more than kCellTableSize values for the stage
    };
    Kind kind;
    int line = 0;      // 1-based line of the offending record, 0 for file errors
    std::string field; // the offending field text, for NotANumber
};

// The start states of one stage as found in a data file, in file order.
struct StageValues {
    std::array<int16_t, kCellTableSize> states{};
    int count = 0; // states[0 .. count - 1] were read
};

struct StageReadResult {
    StageValues values;
    std::optional<StageReadError> error;
};

// Reads the start states of stageId from the text of a data file, taking the
// first boardSize fields of every row of its blocks. The text is a sequence of
// records ended by commas or line ends (CR LF, LF or CR); a record that starts
// with a double quote runs to the next one. A record starting with "S" is a
// stage header (its first four characters count), one starting with "/" a
// comment, anything else (an empty record too) a row of the current header.
StageReadResult ReadStage(std::string_view text, std::string_view stageId, int boardSize);

} // namespace zentile

// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "StageReader.h"

#include <charconv>
#include <limits>

namespace zentile {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}
bool IsLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// Walks a data file record by record and keeps count of lines.
class RecordCursor {
public:
    explicit RecordCursor(std::string_view text)
        : text_(text)
    {}

    bool AtEnd() const { return pos_ >= text_.size(); }
    int Line() const { return line_; }

    // Returns the next record and consumes the comma or line end after it.
    std::string_view Next()
    {
        while (pos_ < text_.size() && IsBlank(text_[pos_]))
            ++pos_;
        std::string_view record;
        if (pos_ < text_.size() && text_[pos_] == '"') {
            const size_t start = pos_ + 1;
            size_t close = text_.find('"', start);
            if (close == std::string_view::npos)
                close = text_.size(); // an unclosed quote runs to the end of the file
            record = text_.substr(start, close - start);
            CountLineEnds(record);
            pos_ = close < text_.size() ? close + 1 : close;
            // Whatever follows the closing quote up to the next separator is dropped.
            while (pos_ < text_.size() && text_[pos_] != ',' && !IsLineEnd(text_[pos_]))
                ++pos_;
        } else {
            const size_t start = pos_;
            while (pos_ < text_.size() && text_[pos_] != ',' && !IsLineEnd(text_[pos_]))
                ++pos_;
            record = text_.substr(start, pos_ - start);
        }
        ConsumeSeparator();
        return record;
    }

private:
    void ConsumeSeparator()
    {
        if (pos_ >= text_.size())
            return;
        if (text_[pos_] == ',') {
            ++pos_;
        } else if (text_[pos_] == '\r') {
            ++pos_;
            if (pos_ < text_.size() && text_[pos_] == '\n')
                ++pos_;
            ++line_;
        } else if (text_[pos_] == '\n') {
            ++pos_;
            ++line_;
        }
    }

    void CountLineEnds(std::string_view s)
    {
        for (size_t i = 0; i < s.size(); ++i) {
            if (s[i] == '\n' || (s[i] == '\r' && (i + 1 == s.size() || s[i + 1] != '\n')))
                ++line_;
        }
    }

    std::string_view text_;
    size_t pos_ = 0;
    int line_ = 1;
};

std::string_view TrimBlanks(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// A decimal integer in the 16-bit signed range, blanks around it allowed.
std::optional<int16_t> ParseState(std::string_view field)
{
    field = TrimBlanks(field);
    if (!field.empty() && field.front() == '+')
        field.remove_prefix(1);
    if (field.empty())
        return std::nullopt;
    int value = 0;
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (ec != std::errc() || end != field.data() + field.size())
        return std::nullopt;
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return static_cast<int16_t>(value);
}

// The j-th '#'-separated field of a row, if the row has that many.
std::optional<std::string_view> Field(std::string_view row, int j)
{
    size_t start = 0;
    for (int k = 0; k < j; ++k) {
        const size_t hash = row.find('#', start);
        if (hash == std::string_view::npos)
            return std::nullopt;
        start = hash + 1;
    }
    const size_t end = row.find('#', start);
    return row.substr(start, end == std::string_view::npos ? row.size() - start : end - start);
}

} // namespace

StageReadResult ReadStage(std::string_view text, std::string_view stageId, int boardSize)
{
    StageReadResult result;
    StageValues& values = result.values;
    // Editors such as Notepad may save a UTF-8 byte order mark; left in, it
    // would turn a first stage header into a row and lose that stage.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        text.remove_prefix(kByteOrderMark.size());
    RecordCursor cursor(text);
    std::string_view header;

    while (!cursor.AtEnd()) {
        const int line = cursor.Line();
        const std::string_view record = cursor.Next();
        const char first = record.empty() ? '\0' : record.front();
        if (first == 'S')
            header = record.substr(0, 4);
        if (first == 'S' || first == '/')
            continue;
        if (header != stageId)
            continue;

        // Split only rows of the requested stage: other stages' text is never converted.
        for (int j = 0; j < boardSize; ++j) {
            if (values.count > static_cast<int>(values.states.size()) - 1) {
                result.error = StageReadError{StageReadError::Kind::TooManyValues, line, {}};
                return result;
            }
            const auto field = Field(record, j);
            if (!field) {
                result.error = StageReadError{StageReadError::Kind::ShortRow, line, {}};
                return result;
            }
            const auto state = ParseState(*field);
            if (!state) {
                result.error = StageReadError{StageReadError::Kind::NotANumber, line, std::string(*field)};
                return result;
            }
            values.states[values.count++] = *state;
        }
    }
    return result;
}

} // namespace zentile

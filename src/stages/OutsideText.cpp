// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "OutsideText.h"

#include <array>
#include <cstdint>
#include <optional>

namespace zentile {

namespace {

// Turns arbitrary bytes into displayable text in one walk from front to back. DecodeOne judges the
// bytes at the front; a well-formed character goes through Shown, which keeps or escapes it, and
// otherwise kReplacement stands in for one byte. Both paths consume at least one byte, so the walk
// ends.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD"; // U+FFFD

struct Decoded {
    char32_t code;
    std::size_t length;
};

// The character at the start of bytes, if it is well-formed UTF-8 (no
// overlong form, no surrogate, nothing above U+10FFFF).
std::optional<Decoded> DecodeOne(std::string_view bytes)
{
    const auto byte = [&](std::size_t i) { return static_cast<uint8_t>(bytes[i]); };
    // Needs at least one byte; the loop in QuoteOutsideText calls only while some remain.
    const uint8_t lead = byte(0);
    if (lead < 0x80)
        return Decoded{lead, 1};
    std::size_t length = 0;
    char32_t code = 0;
    // The smallest code that needs this length. C0 80 decodes to 0, below 0x80, and is refused as
    // overlong.
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, least = 0x10000;
    } else {
        return std::nullopt;
    }
    if (bytes.size() < length)
        return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return std::nullopt;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return std::nullopt;
    return Decoded{code, length};
}

bool IsBidiControl(char32_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

std::string Hex(char32_t c, int digits)
{
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string text(static_cast<std::size_t>(digits), '0');
    // Fills from the right, so leading zeros remain: 0x7 with two digits gives "07".
    for (int i = digits - 1; i >= 0; --i, c >>= 4)
        text[static_cast<std::size_t>(i)] = kDigits[c & 0xF];
    return text;
}

// The shown form of one well-formed character.
std::string Shown(char32_t c, std::string_view original)
{
    switch (c) {
    case '\t':
        return "\\t";
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    default:
        break;
    }
    if (c < 0x20 || c == 0x7F)
        return "\\x" + Hex(c, 2);
    if (c >= 0x80 && c < 0xA0)
        return "\\u" + Hex(c, 4);
    if (IsBidiControl(c))
        return "\\u" + Hex(c, 4);
    return std::string(original);
}

} // namespace

std::string QuoteOutsideText(std::string_view bytes, std::size_t maxCharacters)
{
    std::string shown;
    std::size_t characters = 0;
    while (!bytes.empty()) {
        // Counts characters read, not written, so an escape counts as one. A text of exactly
        // maxCharacters leaves the loop first and gets no mark.
        if (characters == maxCharacters)
            return shown.append(kCutMark);
        const auto decoded = DecodeOne(bytes);
        if (decoded) {
            shown += Shown(decoded->code, bytes.substr(0, decoded->length));
            bytes.remove_prefix(decoded->length);
        } else {
            shown += kReplacement;
            // Skips one byte only, so a valid character right after a broken sequence survives.
            bytes.remove_prefix(1);
        }
        ++characters;
    }
    return shown;
}

} // namespace zentile

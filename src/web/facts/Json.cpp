// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "Json.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zentile::facts {

// Escapes quotes, backslashes and control characters, and copies all other bytes as they are, so
// multi-byte UTF-8 passes through unchanged.
std::string JsonString(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string JsonNumber(double value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.3f", std::round(value * 1000) / 1000);
    std::string text(buffer);
    // The three decimals guarantee a point, which stops this loop before it reaches the integer
    // digits: 100 goes from "100.000" to "100." and then "100", and 1.5 ends as "1.5".
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    // A small negative value such as -0.0001 rounds to "-0.000" and is trimmed to "-0".
    return text == "-0" ? "0" : text;
}

std::string JsonArray(const std::vector<std::string>& values)
{
    std::string out;
    for (const std::string& value : values)
        out += (out.empty() ? "" : ", ") + value;
    return "[" + out + "]";
}

// Names are quoted and escaped here, but values must already be JSON text. Members keep their
// given order and duplicates are not merged.
std::string JsonObject(const Members& members)
{
    std::string out;
    for (const auto& [name, value] : members)
        out += (out.empty() ? "" : ", ") + JsonString(name) + ": " + value;
    return "{" + out + "}";
}

std::string JsonColour(const look::Rgb& colour)
{
    return JsonObject({{"rgb", JsonNumbers(std::vector<int>{colour.red, colour.green, colour.blue})}});
}

std::string JsonPlace(const look::Place& place)
{
    return JsonObject({{"left", JsonNumber(place.left)},
                       {"top", JsonNumber(place.top)},
                       {"width", JsonNumber(place.width)},
                       {"height", JsonNumber(place.height)}});
}

void Fail(const std::string& message)
{
    std::fprintf(stderr, "zentile-page-facts: %s\n", message.c_str());
    std::exit(1);
}

} // namespace zentile::facts

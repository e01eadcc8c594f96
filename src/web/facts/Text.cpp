// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "Text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zentile::facts {

// Works in one pass, so the & of an entity it writes is not escaped again: a<b gives a&lt;b.
// Calling it on its own result would escape that &. Single quotes stay as they are, so attribute
// values must be in double quotes.
std::string HtmlText(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string Number(double value)
{
    char buffer[32];
    // Always writes a decimal point, which stops the removal of zeros below: 16.500 becomes 16.5,
    // and 100.000 becomes 100 rather than 1. A tiny negative such as -0.0001 ends as "-0" and is
    // returned as "0".
    std::snprintf(buffer, sizeof buffer, "%.3f", std::round(value * 1000) / 1000);
    std::string text(buffer);
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text == "-0" ? "0" : text;
}

std::string Pixels(int value)
{
    return std::to_string(value) + "px";
}

std::string CssColour(const look::Rgb& colour)
{
    return "rgb(" + std::to_string(colour.red) + ", " + std::to_string(colour.green) + ", "
           + std::to_string(colour.blue) + ")";
}

std::string CssPlace(const look::Place& place)
{
    return "left: " + Pixels(place.left) + "; top: " + Pixels(place.top) + "; width: " + Pixels(place.width)
           + "; height: " + Pixels(place.height) + ";";
}

void Fail(const std::string& message)
{
    std::fprintf(stderr, "zentile-page-facts: %s\n", message.c_str());
    std::exit(1);
}

std::string Quoted(std::string_view name)
{
    // Escapes nothing; a text that may hold quotes, backslashes or control characters needs
    // JsonString.
    return "\"" + std::string(name) + "\"";
}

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

} // namespace zentile::facts

// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "look/Colours.h"
#include "look/Place.h"

// The facts file's values, written as JSON text: numbers, texts, colours,
// places, lists and objects of them. What a page's file makes of them is
// fill.py's to write.
namespace zentile::facts {

// The facts by the {{NAME}} the page's templates give them, each as JSON.
using Facts = std::map<std::string, std::string>;
// An object's members in the order they are written.
using Members = std::vector<std::pair<std::string, std::string>>;

// Any UTF-8 text as a quoted JSON string.
std::string JsonString(std::string_view text);
// A number rounded to thousandths, without an exponent or trailing zeros.
std::string JsonNumber(double value);
std::string JsonArray(const std::vector<std::string>& values);
std::string JsonObject(const Members& members);
// A colour, {"rgb": [red, green, blue]}.
std::string JsonColour(const look::Rgb& colour);
// A place, {"left", "top", "width", "height"} in pixels.
std::string JsonPlace(const look::Place& place);

template <typename Values> std::string JsonNumbers(const Values& values)
{
    std::vector<std::string> numbers;
    numbers.reserve(std::size(values));
    for (const auto value : values)
        numbers.push_back(JsonNumber(value));
    return JsonArray(numbers);
}

template <typename Texts> std::string JsonStrings(const Texts& texts)
{
    std::vector<std::string> strings;
    strings.reserve(std::size(texts));
    for (const std::string_view text : texts)
        strings.push_back(JsonString(text));
    return JsonArray(strings);
}

// Ends the build step with a one-line error on standard error and status 1.
[[noreturn]] void Fail(const std::string& message);

} // namespace zentile::facts

// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <map>
#include <string>
#include <string_view>

#include "look/Colours.h"
#include "look/Place.h"

// Small writers shared by the page's style, markup and script facts.
namespace zentile::facts {

// The facts by the {{NAME}} the page's templates give them by.
using Facts = std::map<std::string, std::string>;

// Text for HTML content and quoted attribute values.
std::string HtmlText(std::string_view text);
// A number as CSS or SVG wants it: no exponent, no trailing zeros.
std::string Number(double value);
std::string Pixels(int value);
std::string CssColour(const look::Rgb& colour);
// left, top, width and height of an absolutely placed element.
std::string CssPlace(const look::Place& place);
// A quoted JavaScript or JSON string of plain ASCII names.
std::string Quoted(std::string_view name);
// Any UTF-8 text as a quoted JSON string.
std::string JsonString(std::string_view text);

// Ends the build step with a one-line error on standard error and status 1.
[[noreturn]] void Fail(const std::string& message);

} // namespace zentile::facts

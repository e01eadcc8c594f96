// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <string_view>

#include "AppInfo.h"
#include "look/Fonts.h"
#include "look/Place.h"
#include "texts/Texts.h"

// The version dialog frmVersion, as every front end lays it out.
namespace zentile::look::version {

inline constexpr int kClientWidth = 349;
inline constexpr int kClientHeight = 173;
// The etched rule Line1 across the dialog: shadow row above, highlight row below.
inline constexpr int kRuleTop = 127;
inline constexpr int kRuleLength = 352;

// Where the web page opens the dialog: this far right of and below the game
// window's top-left corner (the desktop centres it on the screen, which a
// page does not have).
inline constexpr int kPageLeft = 40;
inline constexpr int kPageTop = 60;

// The frame fraInfo, which holds the labels and the icon of the product.
inline constexpr Place kInfoFrame{8, 8, 337, 105};
inline constexpr Place kIcon{272, 8, 48, 48}; // in fraInfo

// What a label shows: a fixed text, or this build's version (VersionText).
enum class Shows { Text, Version };

// A plain-text label that keeps its place and size: longer text wraps
// inside it and what does not fit its height is cut off.
struct Label {
    std::string_view name;
    Shows shows;
    std::string_view text;
    Place place; // in fraInfo, or in the dialog when !inInfoFrame
    bool inInfoFrame;
    bool contactBlue; // in kContactBlue
    int pointSize;    // in the Japanese UI font
    bool bold;
};

// In reading order, the order the dialog creates them in.
inline constexpr std::array<Label, 9> kLabels{{
    {"Label3", Shows::Text, texts::kProductName, {8, 8, 129, 17}, true, false, 12, true},
    {"Label4", Shows::Version, "", {8, 24, 65, 17}, true, false, kUiPointSize, false},
    // 65 pixels instead of 41: "Program" is wider than 41 pixels in any
    // stand-in font; the value column starts at 88, so nothing moves.
    {"Label1", Shows::Text, texts::kProgramLabel, {8, 48, 65, 17}, true, false, kUiPointSize, false},
    {"Label2", Shows::Text, kContactName, {88, 48, 41, 17}, true, false, kUiPointSize, false},
    {"Label6", Shows::Text, texts::kWebLabel, {8, 64, 25, 17}, true, false, kUiPointSize, false},
    {"Label8", Shows::Text, kHomePage, {88, 64, 233, 17}, true, true, kUiPointSize, false},
    {"Label5", Shows::Text, texts::kMailLabel, {8, 80, 41, 17}, true, false, kUiPointSize, false},
    {"Label9", Shows::Text, kContactEmail, {88, 80, 169, 17}, true, true, kUiPointSize, false},
    {"Label7", Shows::Text, texts::kDisclaimer, {16, 136, 201, 25}, false, false, kUiPointSize, false},
}};

// The button that closes the dialog (texts::kClose).
inline constexpr std::string_view kCloseName = "cmdClose";
inline constexpr Place kClose{272, 136, 73, 25};

} // namespace zentile::look::version

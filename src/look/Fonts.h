// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <string_view>

// The fonts the windows ask for by name, and the stand-ins tried in order
// where a named font is not installed: a blackletter face (Blankenburg,
// Debian package fonts-blankenburg) for the title, IPA P Gothic (package
// fonts-ipafont-gothic) for the Japanese UI font.
namespace zentile::look {

inline constexpr std::string_view kTitleFamily = "Lucida Blackletter"; // bold italic
inline constexpr std::array<std::string_view, 3> kTitleStandIns = {"Blankenburg_UNZ1A", "Blankenburg",
                                                                   "UnifrakturMaguntia"};
// The web page ships its own cut of the title's stand-in, holding only the
// title's letters, under this name, tried right after the title's family.
inline constexpr std::string_view kTitleWebFont = "Zentile Title";
inline constexpr std::string_view kGothicFamily = "ＭＳ Ｐゴシック";
inline constexpr std::array<std::string_view, 4> kGothicStandIns = {"MS PGothic", "IPAPGothic", "IPA Pゴシック",
                                                                    "VL PGothic"};

// Point sizes, at 96 dots per inch: 4 pixels for every 3 points.
inline constexpr int kUiPointSize = 9;
constexpr int PixelsOfPoints(int points)
{
    return points * 4 / 3;
}

} // namespace zentile::look

// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "look/VersionText.h"

#include "AppInfo.h"
#include "texts/Texts.h"

namespace zentile {

std::string VersionText(int major, int minor)
{
    // Only a single digit is padded: 5 becomes "05", 12 stays as it is and 100 keeps all three
    // digits.
    const std::string minorText = std::to_string(minor);
    return std::string(texts::kVersionPrefix) + std::to_string(major) + "." + (minorText.size() < 2 ? "0" : "")
           + minorText;
}

std::string VersionText()
{
    // Goes through the overload above, so both share one format.
    return VersionText(kVersionMajor, kVersionMinor);
}

} // namespace zentile

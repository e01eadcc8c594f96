// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "look/ArtFiles.h"

#include "AppInfo.h"

namespace zentile::look {

namespace {

// The name with each {key} replaced by its value.
std::string Filled(std::string name, std::string_view key, std::string_view value)
{
    const std::string braced = "{" + std::string(key) + "}";
    // The search resumes after the inserted value, so a value that itself contains the braced key
    // is not filled again and the loop ends.
    for (std::size_t at = name.find(braced); at != std::string::npos; at = name.find(braced, at + value.size()))
        name.replace(at, braced.size(), value);
    return name;
}

} // namespace

std::string ThemeIconFile(int size)
{
    return Filled(kThemeIconFile, "size", std::to_string(size));
}

std::string OpeningPictureFile(int index)
{
    return Filled(kOpeningPicturePattern, "index", std::to_string(index));
}

std::string ScaledPictureFile(std::string_view file, int scale)
{
    if (scale == 1)
        return std::string(file);
    // The extension keeps its dot: "opening3.jpg" splits into "opening3" and ".jpg". The file must
    // have a dot, as substr throws std::out_of_range when rfind finds none.
    const std::size_t dot = file.rfind('.');
    return Filled(Filled(Filled(kScaledPictureFile, "name", file.substr(0, dot)), "scale", std::to_string(scale)),
                  "ext", file.substr(dot));
}

} // namespace zentile::look

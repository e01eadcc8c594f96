// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "PageScript.h"

#include "AppInfo.h"
#include "PageGlue.h"
#include "Text.h"
#include "look/MainWindowLook.h"
#include "look/VersionDialogLook.h"

namespace zentile::facts {

namespace {

// Writes a bracketed list that is valid both as a script array and as JSON: names a and b with the
// prefix "_" give ["_a", "_b"], and no names give []. Quoted escapes nothing, so the names must be
// plain.
template <typename Names> std::string List(const Names& names, std::string_view prefix)
{
    std::string list;
    for (std::string_view name : names)
        list += (list.empty() ? "" : ", ") + Quoted(std::string(prefix) + std::string(name));
    return "[" + list + "]";
}

template <typename Values> std::string Numbers(const Values& values)
{
    std::string list;
    for (const int value : values)
        list += (list.empty() ? "" : ", ") + std::to_string(value);
    return "[" + list + "]";
}

// 1 and the larger scales the pictures are drawn at.
std::string PictureScales()
{
    std::string list = Numbers(kLargerPictureScales);
    // Position 1 is just after the bracket. "[2, 3]" becomes "[1, 2, 3]"; an empty list is "[]",
    // two characters long, and takes the 1 without a comma to become "[1]".
    list.insert(1, list.size() > 2 ? "1, " : "1");
    return list;
}

} // namespace

std::string PageScriptFacts()
{
    std::string entries;
    // Each entry point maps its plain name to the name the linker exports, which has an underscore
    // in front, so web_start becomes web_start: "_web_start".
    for (std::string_view name : glue::kEntryPoints)
        entries += "    " + std::string(name) + ": " + Quoted("_" + std::string(name)) + ",\n";
    // Object.freeze reaches only one level down, so the nested objects are frozen separately.
    return "// Made by the page's build from the module's side of the page.\n"
           "const zentileFacts = Object.freeze({\n"
           "  entry: Object.freeze({\n"
           + entries
           + "  }),\n"
             "  screens: "
           + List(glue::kScreenElements, "")
           + ",\n"
             "  fetchResult: Object.freeze({ Fetched: "
           + std::to_string(static_cast<int>(glue::FetchResult::Fetched))
           + ", NotFound: " + std::to_string(static_cast<int>(glue::FetchResult::NotFound))
           + ", Unreadable: " + std::to_string(static_cast<int>(glue::FetchResult::Unreadable))
           + " }),\n"
             "  pictureScales: "
           + PictureScales()
           + ",\n"
             "  themeIconSizes: "
           + Numbers(kThemeIconSizes)
           + ",\n"
             "  openingPictureCount: "
           + std::to_string(kOpeningPictureCount)
           + ",\n"
             "  programIconSize: "
           + std::to_string(look::kTitleIcon.width)
           + ",\n"
             "  menuItemHeight: "
           + std::to_string(look::kMenuItemHeight)
           + ",\n"
             "  versionDialogPlace: Object.freeze({ left: "
           + std::to_string(look::version::kPageLeft) + ", top: " + std::to_string(look::version::kPageTop)
           + " }),\n});\n\n";
}

std::string ExportedFunctions()
{
    // Takes the same kEntryPoints as the script's entry table, so every name the page looks up is
    // also exported.
    std::string list = List(glue::kEntryPoints, "_");
    // The inserted text ends in a comma, so at least one entry point must follow it: JSON allows
    // no trailing comma.
    list.insert(1, "\"_malloc\", \"_free\", ");
    return list + "\n";
}

} // namespace zentile::facts

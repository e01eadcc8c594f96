// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "PageScript.h"

#include <vector>

#include "AppInfo.h"
#include "Json.h"
#include "PageGlue.h"
#include "look/MainWindowLook.h"
#include "look/VersionDialogLook.h"

namespace zentile::facts {

// Gathers constants from the look, icon and glue headers into three pieces of JSON text: the data
// for the page's script, the picture list for the service worker and the linker's export list.
// Values are built from the inside out, each Json writer's result nested in a larger one.
// ScriptFacts and ExportedFunctions both walk glue::kEntryPoints and put the same underscore in
// front, so the names the script gets match the ones the linker exports. Nothing here keeps state,
// so calls may come in any order.
std::string InArt(std::string_view file)
{
    // There is no operator+ for a literal and a std::string_view, hence the copy. An empty name
    // gives the bare folder "art/", which Pictures() relies on.
    return "art/" + std::string(file);
}

namespace {

// 1 and the larger scales the pictures are drawn at.
std::vector<int> PictureScales()
{
    // Scale 1 is put in by hand because the constant holds the larger ones alone: with 2 and 3
    // there, the list would be 1, 2, 3.
    std::vector<int> scales{1};
    scales.insert(scales.end(), std::begin(kLargerPictureScales), std::end(kLargerPictureScales));
    return scales;
}

// The site's pictures by path: the program icon, a theme icon, an opening
// picture, a picture at a larger scale and the opening pictures' lighter
// format, with their {keys} as the build names them.
std::string Files()
{
    return JsonObject({{"programIcon", JsonString(InArt(kProgramIconFile))},
                       {"themeIcon", JsonString(InArt(kThemeIconFile))},
                       {"openingPicture", JsonString(InArt(kOpeningPicturePattern))},
                       {"scaledPicture", JsonString(kScaledPictureFile)},
                       {"lighterFormat", JsonString(kLighterPictureFormat)}});
}

} // namespace

std::string ScriptFacts()
{
    // Each entry point's plain name maps to its exported symbol, so web_menu would give
    // "_web_menu".
    Members entries;
    for (std::string_view name : glue::kEntryPoints)
        entries.emplace_back(std::string(name), JsonString("_" + std::string(name)));
    // The numbers come from the enum itself, so renumbering it needs no change here; a new
    // enumerator has to be added by hand.
    const Members fetchResult{{"Fetched", JsonNumber(static_cast<int>(glue::FetchResult::Fetched))},
                              {"NotFound", JsonNumber(static_cast<int>(glue::FetchResult::NotFound))},
                              {"Unreadable", JsonNumber(static_cast<int>(glue::FetchResult::Unreadable))}};
    return JsonObject({{"data", JsonObject({
                                    {"entry", JsonObject(entries)},
                                    {"screens", JsonStrings(look::kScreenNames)},
                                    {"fetchResult", JsonObject(fetchResult)},
                                    {"pictureScales", JsonNumbers(PictureScales())},
                                    {"themeIconSizes", JsonNumbers(kThemeIconSizes)},
                                    {"openingPictureCount", JsonNumber(kOpeningPictureCount)},
                                    {"programIconSize", JsonNumber(look::kTitleIcon.width)},
                                    {"captionIconSize", JsonNumber(kCaptionIconSize)},
                                    {"files", Files()},
                                    {"closeButton", JsonString(look::version::kCloseName)},
                                    {"menuItemHeight", JsonNumber(look::kMenuItemHeight)},
                                    {"versionDialogPlace", JsonObject({{"left", JsonNumber(look::version::kPageLeft)},
                                                                       {"top", JsonNumber(look::version::kPageTop)}})},
                                })}});
}

std::string Pictures()
{
    std::vector<std::string> keptWithTheRest{InArt(kProgramIconFile)};
    for (const AppIcon& icon : kAppIcons)
        keptWithTheRest.push_back(InArt(icon.file));
    return JsonObject(
        {{"data", JsonObject({{"folder", JsonString(InArt(""))}, {"keptWithTheRest", JsonStrings(keptWithTheRest)}})}});
}

std::string ExportedFunctions()
{
    // The allocator pair goes through the same loop as the entry points, so malloc comes out as
    // "_malloc", quoted.
    std::vector<std::string_view> names{"malloc", "free"};
    names.insert(names.end(), glue::kEntryPoints.begin(), glue::kEntryPoints.end());
    std::vector<std::string> exported;
    exported.reserve(names.size());
    for (std::string_view name : names)
        exported.push_back(JsonString("_" + std::string(name)));
    // The tool writes this text to its file as it stands, so the closing newline is added here.
    return JsonArray(exported) + "\n";
}

} // namespace zentile::facts

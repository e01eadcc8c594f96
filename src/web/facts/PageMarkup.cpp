// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "PageMarkup.h"

#include <vector>

#include "AppInfo.h"
#include "Json.h"
#include "PageScript.h"
#include "handlers/MenuTree.h"
#include "look/ArtFiles.h"
#include "look/Colours.h"
#include "look/MainWindowLook.h"
#include "look/VersionDialogLook.h"
#include "look/VersionText.h"
#include "texts/Texts.h"

namespace zentile::facts {

namespace {

// The menu tree in table order: a node's parent is its index, or null on the
// menu bar; an item, and a menu the handlers know by number, carry their
// Menu number.
std::string MenuBar()
{
    std::vector<std::string> nodes;
    nodes.reserve(kMenuTree.size());
    for (const MenuNode& node : kMenuTree) {
        nodes.push_back(JsonObject({{"kind", JsonString(node.kind == MenuKind::Menu ? "menu" : "item")},
                                    {"item", node.item ? JsonNumber(static_cast<int>(*node.item)) : "null"},
                                    {"name", JsonString(node.name.View())},
                                    {"caption", JsonString(node.caption.View())},
                                    {"parent", node.parent == kOnMenuBar ? "null" : JsonNumber(node.parent)}}));
    }
    return JsonObject({{"menu", JsonArray(nodes)}});
}

// Texts shown in elements of their own, {"elements": [{id, text, class}]}.
std::string Texts(const std::vector<Members>& elements)
{
    std::vector<std::string> objects;
    objects.reserve(elements.size());
    for (const Members& element : elements)
        objects.push_back(JsonObject(element));
    return JsonObject({{"elements", JsonArray(objects)}});
}

std::string TitleWords()
{
    std::vector<Members> words;
    words.reserve(look::kTitleWords.size());
    for (const look::TitleText& word : look::kTitleWords)
        words.push_back(
            {{"id", JsonString(word.name)}, {"text", JsonString(word.text)}, {"class", JsonString("title")}});
    return Texts(words);
}

std::string VersionLabels(bool inInfoFrame)
{
    std::vector<Members> labels;
    for (const look::version::Label& label : look::version::kLabels) {
        if (label.inInfoFrame != inInfoFrame)
            continue;
        const std::string text = label.shows == look::version::Shows::Version ? VersionText() : std::string(label.text);
        labels.push_back({{"id", JsonString(label.name)}, {"text", JsonString(text)}});
    }
    return Texts(labels);
}

// The app's icons for its manifest: each one's file, size and purpose.
std::string AppIcons()
{
    std::vector<std::string> icons;
    for (const AppIcon& icon : kAppIcons) {
        icons.push_back(JsonObject({{"file", JsonString(InArt(icon.file))},
                                    {"size", JsonNumber(icon.size)},
                                    {"purpose", JsonString(icon.purpose)}}));
    }
    return JsonObject({{"appIcons", JsonArray(icons)}});
}

} // namespace

Facts MarkupFacts()
{
    return {
        {"BOX_TITLE", JsonString(texts::kBoxTitle)},
        {"DESCRIPTION", JsonString(texts::kPageDescription)},
        {"LOAD_ERROR", JsonString(texts::kLoadError)},
        {"MENU_BAR_NAME", JsonString(texts::kMenuBarName)},
        {"OK", JsonString(texts::kOk)},
        {"CANCEL", JsonString(texts::kCancel)},
        {"MENU_BAR", MenuBar()},
        {"TITLE_WORDS", TitleWords()},
        {"CREDIT", JsonString(look::kCredit.text)},
        {"PROGRAM_PICTURE_NAME", JsonString(texts::kProgramPictureName)},
        {"OPENING_PICTURE_NAME", JsonString(texts::kOpeningPictureName)},
        {"STAGE_PANEL", JsonString(texts::kStagePanelDescription)},
        {"TURN_PANEL", JsonString(texts::kTurnPanelDescription)},
        {"VERSION_INFO_LABELS", VersionLabels(true)},
        {"VERSION_LABELS", VersionLabels(false)},
        {"CLOSE", JsonString(texts::kClose)},
        {"CLOSE_ID", JsonString(look::version::kCloseName)},
        {"TITLE_ICON_WIDTH", JsonNumber(look::kTitleIcon.width)},
        {"TITLE_ICON_HEIGHT", JsonNumber(look::kTitleIcon.height)},
        {"VERSION_ICON_WIDTH", JsonNumber(look::version::kIcon.width)},
        {"VERSION_ICON_HEIGHT", JsonNumber(look::version::kIcon.height)},
        {"LAVENDER", JsonColour(look::kLavender)},
        {"APP_ICONS", AppIcons()},
        // The first app icon, the smallest, for the browsers that take a touch icon instead.
        {"TOUCH_ICON", JsonString(InArt(std::begin(kAppIcons)->file))},
        {"PROGRAM_PICTURE", JsonString(InArt(kProgramIconFile))},
        // The page starts with the first larger scale beside it; its script picks the one for the screen.
        {"PROGRAM_PICTURE_LARGER",
         JsonString(InArt(look::ScaledPictureFile(kProgramIconFile, kLargerPictureScales[0])))},
        {"PROGRAM_PICTURE_LARGER_SCALE", JsonNumber(kLargerPictureScales[0])},
        {"CAPTION_ICON", JsonString(InArt(look::ThemeIconFile(kCaptionIconSize)))},
        {"CAPTION_ICON_SIZE", JsonNumber(kCaptionIconSize)},
        {"TITLE_FONT", JsonString(kTitleFontFile)},
    };
}

} // namespace zentile::facts

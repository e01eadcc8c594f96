// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "PageMarkup.h"

#include <cstdio>

#include "Text.h"
#include "flow/ModeSelection.h"
#include "handlers/AccessibleNames.h"
#include "handlers/Menus.h"
#include "look/Colours.h"
#include "look/MainWindowLook.h"
#include "look/VersionDialogLook.h"
#include "look/VersionText.h"

namespace zentile::facts {

namespace {

std::string Item(Menu item)
{
    return "<span role=\"menuitem\" data-item=\"" + std::to_string(static_cast<int>(item)) + "\" tabindex=\"-1\">"
           + HtmlText(MenuText(item)) + "</span>\n";
}

// A menu item that opens a menu holding the given items.
std::string Opener(const std::string& attributes, const std::string& caption, const std::string& items)
{
    return "<span role=\"menuitem\" aria-haspopup=\"menu\"" + attributes + " tabindex=\"-1\">" + HtmlText(caption)
           + "</span>\n<div class=\"menu\" role=\"menu\" aria-label=\"" + HtmlText(caption) + "\">\n" + items
           + "</div>\n";
}

std::string Holder(const char* kind, const std::string& content)
{
    return std::string("<div class=\"") + kind + "\" role=\"none\">\n" + content + "</div>\n";
}

// ゲーム (スタート with a submenu per board size, 中止, パスワード) and ヘルプ,
// as the desktop's menu bar has them; each item carries its Menu number.
std::string MenuBar()
{
    std::string sizes;
    for (std::size_t first = 0; first < kModes.size();) {
        const int size = kModes[first].boardSize;
        std::string items;
        std::size_t next = first;
        for (; next < kModes.size() && kModes[next].boardSize == size; ++next)
            items += Item(kModes[next].item);
        const std::string id = "mnu" + std::to_string(size) + "_" + std::to_string(size);
        sizes += Holder("sub", Opener(" id=\"" + id + "\"", SizeMenuText(size), items));
        first = next;
    }
    const std::string start = Holder("sub",
                                     Opener(" data-item=\"" + std::to_string(static_cast<int>(Menu::mnuStart)) + "\"",
                                            MenuText(Menu::mnuStart), sizes));
    const std::string game = Holder("top", Opener(" id=\"mnuGame\" aria-expanded=\"false\"", std::string(kGameMenuText),
                                                  start + Item(Menu::mnuStop) + Item(Menu::mnuPass)));
    const std::string help = Holder(
        "top", Opener(" id=\"mnuHelp\" aria-expanded=\"false\"", std::string(kHelpMenuText), Item(Menu::mnuVer)));
    return game + help;
}

std::string TitleTexts()
{
    std::string html;
    for (const look::TitleText& word : look::kTitleWords)
        html += "<div id=\"" + std::string(word.name) + "\" class=\"title\">" + HtmlText(word.text) + "</div>\n";
    return html;
}

std::string VersionLabels(bool inInfoFrame)
{
    std::string html;
    for (const look::version::Label& label : look::version::kLabels) {
        if (label.inInfoFrame != inInfoFrame)
            continue;
        const std::string text = label.shows == look::version::Shows::Version ? VersionText() : std::string(label.text);
        html += "<div id=\"" + std::string(label.name) + "\">" + HtmlText(text) + "</div>\n";
    }
    return html;
}

// "#rrggbb", as the app's manifest wants a colour.
std::string HexColour(const look::Rgb& colour)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
    return text;
}

} // namespace

Facts MarkupFacts()
{
    return {
        {"BOX_TITLE", HtmlText(look::kBoxTitle)},
        {"DESCRIPTION", HtmlText(look::kPageDescription)},
        {"MENU_BAR", MenuBar()},
        {"TITLE_WORDS", TitleTexts()},
        {"CREDIT", HtmlText(look::kCredit.text)},
        {"PROGRAM_PICTURE_NAME", HtmlText(kProgramPictureName)},
        {"OPENING_PICTURE_NAME", HtmlText(kOpeningPictureName)},
        {"STAGE_PANEL", HtmlText(kStagePanelDescription)},
        {"TURN_PANEL", HtmlText(kTurnPanelDescription)},
        {"VERSION_INFO_LABELS", VersionLabels(true)},
        {"VERSION_LABELS", VersionLabels(false)},
        {"CLOSE", HtmlText(look::version::kCloseText)},
        {"TITLE_ICON_WIDTH", std::to_string(look::kTitleIcon.width)},
        {"TITLE_ICON_HEIGHT", std::to_string(look::kTitleIcon.height)},
        {"VERSION_ICON_WIDTH", std::to_string(look::version::kIcon.width)},
        {"VERSION_ICON_HEIGHT", std::to_string(look::version::kIcon.height)},
        {"LAVENDER", HexColour(look::kLavender)},
    };
}

} // namespace zentile::facts

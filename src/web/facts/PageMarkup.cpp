// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "PageMarkup.h"

#include <cstdio>

#include "Text.h"
#include "handlers/MenuTree.h"
#include "look/Colours.h"
#include "look/MainWindowLook.h"
#include "look/VersionDialogLook.h"
#include "look/VersionText.h"
#include "texts/Texts.h"

namespace zentile::facts {

namespace {

// A menu or item of the menu tree, with its children. An item, and a menu
// the handlers know by number, carry their Menu number; the other menus their
// object name as id, and the menus of the bar aria-expanded.
std::string MenuMarkup(int index)
{
    // Recursive: a menu's own markup wraps that of its children, which is built first. The caption
    // is escaped once here and then used both as the visible text and as the aria-label, so
    // neither use may escape it again.
    const MenuNode& node = kMenuTree.at(index);
    const std::string caption = HtmlText(node.caption.View());
    const std::string number = node.item ? " data-item=\"" + std::to_string(static_cast<int>(*node.item)) + "\"" : "";
    // An item is a leaf. It returns before the search for children, so an entry whose parent is an
    // item would never be written.
    if (node.kind == MenuKind::Item)
        return "<span role=\"menuitem\"" + number + " tabindex=\"-1\">" + caption + "</span>\n";
    std::string children;
    // The search starts after the menu itself, so the tree must list each parent before its
    // children; a child placed earlier would be left out without an error. It also makes the
    // recursion end, as the index grows with each level.
    for (int child = index + 1; child < static_cast<int>(kMenuTree.size()); ++child) {
        if (kMenuTree.at(child).parent == index)
            children += MenuMarkup(child);
    }
    const bool onBar = node.parent == kOnMenuBar;
    // A number takes the place of the id: a menu with a Menu number gets data-item alone, and no
    // aria-expanded even when it is on the bar.
    const std::string attributes = node.item ? number
                                             : " id=\"" + std::string(node.name.View()) + "\""
                                                   + (onBar ? " aria-expanded=\"false\"" : "");
    return std::string("<div class=\"") + (onBar ? "top" : "sub") + "\" role=\"none\">\n"
           + "<span role=\"menuitem\" aria-haspopup=\"menu\"" + attributes + " tabindex=\"-1\">" + caption
           + "</span>\n<div class=\"menu\" role=\"menu\" aria-label=\"" + caption + "\">\n" + children
           + "</div>\n</div>\n";
}

// The menu bar as the desktop's has it, from the same tree.
std::string MenuBar()
{
    std::string html;
    for (int index = 0; index < static_cast<int>(kMenuTree.size()); ++index) {
        // Only the menus of the bar start here. The deeper entries come through MenuMarkup's
        // recursion and would appear a second time if this loop took them too.
        if (kMenuTree.at(index).parent == kOnMenuBar)
            html += MenuMarkup(index);
    }
    return html;
}

std::string TitleTexts()
{
    std::string html;
    // The names become element ids as they stand, and MainWindowRules places and sizes the words
    // by the same ids.
    for (const look::TitleText& word : look::kTitleWords)
        html += "<div id=\"" + std::string(word.name) + "\" class=\"title\">" + HtmlText(word.text) + "</div>\n";
    return html;
}

std::string VersionLabels(bool inInfoFrame)
{
    std::string html;
    for (const look::version::Label& label : look::version::kLabels) {
        // MarkupFacts calls this once with true and once with false, so each label lands in
        // exactly one of the two facts.
        if (label.inInfoFrame != inInfoFrame)
            continue;
        // For the label that shows the version, its own text is passed over and VersionText() is
        // used.
        const std::string text = label.shows == look::version::Shows::Version ? VersionText() : std::string(label.text);
        html += "<div id=\"" + std::string(label.name) + "\">" + HtmlText(text) + "</div>\n";
    }
    return html;
}

// "#rrggbb", as the app's manifest wants a colour.
std::string HexColour(const look::Rgb& colour)
{
    // Room for "#", six digits and the terminating null, which holds while each channel is 0 to
    // 255. 230, 230, 250 gives "#e6e6fa"; the 02 keeps a channel below 16 at two digits.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
    return text;
}

} // namespace

Facts MarkupFacts()
{
    // MENU_BAR, TITLE_WORDS and the two label facts are finished markup whose texts were escaped
    // on the way; escaping them again would show the tags as text.
    return {
        {"BOX_TITLE", HtmlText(texts::kBoxTitle)},
        {"DESCRIPTION", HtmlText(texts::kPageDescription)},
        {"LOAD_ERROR", HtmlText(texts::kLoadError)},
        {"MENU_BAR_NAME", HtmlText(texts::kMenuBarName)},
        {"OK", HtmlText(texts::kOk)},
        {"CANCEL", HtmlText(texts::kCancel)},
        {"MENU_BAR", MenuBar()},
        {"TITLE_WORDS", TitleTexts()},
        {"CREDIT", HtmlText(look::kCredit.text)},
        {"PROGRAM_PICTURE_NAME", HtmlText(texts::kProgramPictureName)},
        {"OPENING_PICTURE_NAME", HtmlText(texts::kOpeningPictureName)},
        {"STAGE_PANEL", HtmlText(texts::kStagePanelDescription)},
        {"TURN_PANEL", HtmlText(texts::kTurnPanelDescription)},
        {"VERSION_INFO_LABELS", VersionLabels(true)},
        {"VERSION_LABELS", VersionLabels(false)},
        {"CLOSE", HtmlText(texts::kClose)},
        {"TITLE_ICON_WIDTH", std::to_string(look::kTitleIcon.width)},
        {"TITLE_ICON_HEIGHT", std::to_string(look::kTitleIcon.height)},
        {"VERSION_ICON_WIDTH", std::to_string(look::version::kIcon.width)},
        {"VERSION_ICON_HEIGHT", std::to_string(look::version::kIcon.height)},
        {"LAVENDER", HexColour(look::kLavender)},
    };
}

} // namespace zentile::facts

// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

// Writes the game's facts that the Python tests need, as JSON: the passwords
// of every stage, the codes, the player-facing texts, the menu tree and the
// site's files and element ids. The
// tests read this file (its path comes in ZENTILE_TEST_FACTS) rather than
// the sources the facts are written in.
//
//     zentile_test_facts OUTPUT.json

#include <cstdio>
#include <fstream>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "AppInfo.h"
#include "handlers/MenuTree.h"
#include "look/ArtFiles.h"
#include "look/MainWindowLook.h"
#include "look/VersionDialogLook.h"
#include "progression/PassTable.h"
#include "stages/StageModes.h"
#include "stages/StageRef.h"
#include "texts/Texts.h"

namespace {

using namespace zentile;

std::string Quoted(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// "key": value pairs, one to a line, inside braces.
std::string Object(const std::vector<std::pair<std::string, std::string>>& members, const std::string& indent)
{
    std::string out = "{";
    for (std::size_t i = 0; i < members.size(); ++i)
        out += (i ? ",\n" : "\n") + indent + "  " + Quoted(members[i].first) + ": " + members[i].second;
    return out + "\n" + indent + "}";
}

// Every stage with a password, mode by mode in kStageModes order.
std::string Passwords()
{
    std::vector<std::pair<std::string, std::string>> members;
    for (const StageMode& mode : kStageModes) {
        for (int stage = 1; stage <= kStagesPerMode; ++stage) {
            const std::string_view password = PasswordOf({mode, stage});
            if (!password.empty())
                members.emplace_back(StageRef{mode, stage}.Id(), Quoted(password));
        }
    }
    return Object(members, "  ");
}

using NamedText = std::pair<const char*, std::string_view>;

// Texts by name, as a JSON object.
std::string TextObject(std::span<const NamedText> texts)
{
    std::vector<std::pair<std::string, std::string>> members;
    for (const auto& [name, text] : texts)
        members.emplace_back(name, Quoted(text));
    return Object(members, "  ");
}

std::string Texts()
{
    using namespace zentile::texts;
    const NamedText texts[] = {
        {"boxTitle", kBoxTitle},
        {"pageDescription", kPageDescription},
        {"gameMenu", kGameMenu},
        {"startMenu", kStartMenu},
        {"stopMenu", kStopMenu},
        {"passMenu", kPassMenu},
        {"helpMenu", kHelpMenu},
        {"versionMenu", kVersionMenu},
        {"stageClear", kStageClear},
        {"passwordPrefix", kPasswordPrefix},
        {"masterPrefix", kMasterPrefix},
        {"gameClear", kGameClear},
        {"masterNotice", kMasterNotice},
        {"allModesOpen", kAllModesOpen},
        {"passwordPrompt", kPasswordPrompt},
        {"ok", kOk},
        {"cancel", kCancel},
        {"backToTitle", kBackToTitle},
        {"turnSuffix", kTurnSuffix},
        {"stagePanelDescription", kStagePanelDescription},
        {"turnPanelDescription", kTurnPanelDescription},
        {"programPictureName", kProgramPictureName},
        {"openingPictureName", kOpeningPictureName},
        {"credit", kCredit},
        {"close", kClose},
        {"loadError", kLoadError},
        {"menuBarName", kMenuBarName},
    };
    return TextObject(texts);
}

// The fixed parts of the texts put together from parts: a stage file's
// error and a cell's name.
std::string TextParts()
{
    using namespace zentile::texts;
    const NamedText parts[] = {
        {"stageFileMissing", kStageFileMissing},
        {"stageFileUnreadable", kStageFileUnreadable},
        {"stageRowShort", kStageRowShort},
        {"stageValueBefore", kStageValueBefore},
        {"stageValueAfter", kStageValueAfter},
        {"stageValuesBefore", kStageValuesBefore},
        {"stageValuesAfter", kStageValuesAfter},
        {"stageFileLabel", kStageFileLabel},
        {"stageLabel", kStageLabel},
        {"stageLineLabel", kStageLineLabel},
        {"rowSuffix", kRowSuffix},
        {"columnSuffix", kColumnSuffix},
    };
    return TextObject(parts);
}

// The menu tree in table order; a node's parent is its index, or null for
// the menu bar.
std::string MenuBar()
{
    std::string out = "[";
    for (std::size_t i = 0; i < kMenuTree.size(); ++i) {
        const MenuNode& node = kMenuTree[i];
        out += std::string(i ? "," : "") + "\n    "
               + Object({{"kind", Quoted(node.kind == MenuKind::Menu ? "menu" : "item")},
                         {"item", node.item ? std::to_string(static_cast<int>(*node.item)) : "null"},
                         {"name", Quoted(node.name.View())},
                         {"caption", Quoted(node.caption.View())},
                         {"parent", node.parent == kOnMenuBar ? "null" : std::to_string(node.parent)}},
                        "    ");
    }
    return out + "\n  ]";
}

// The site's files and the screens' elements as the page's build names
// them: the program icon, the theme icons, the opening pictures at scale 1,
// the scales they are drawn at, and the pictures the service worker keeps
// at its install rather than when the page names them.
std::string Site()
{
    const auto inArt = [](std::string_view file) { return Quoted("art/" + std::string(file)); };
    const auto list = [](const std::vector<std::string>& values) {
        std::string out;
        for (const std::string& value : values)
            out += (out.empty() ? "" : ", ") + value;
        return "[" + out + "]";
    };
    std::vector<std::string> themeIcons, openingPictures, scales{"1"}, keptAtInstall{inArt(kProgramIconFile)};
    for (const int size : kThemeIconSizes)
        themeIcons.push_back(inArt(look::ThemeIconFile(size)));
    for (int index = 0; index < kOpeningPictureCount; ++index)
        openingPictures.push_back(inArt(look::OpeningPictureFile(index)));
    for (const int scale : kLargerPictureScales)
        scales.push_back(std::to_string(scale));
    for (const AppIcon& icon : kAppIcons)
        keptAtInstall.push_back(inArt(icon.file));
    std::vector<std::string> screens(look::kScreenNames.begin(), look::kScreenNames.end());
    for (std::string& screen : screens)
        screen = Quoted(screen);
    return Object({{"programIcon", inArt(kProgramIconFile)},
                   {"themeIcons", list(themeIcons)},
                   {"openingPictures", list(openingPictures)},
                   {"pictureScales", list(scales)},
                   {"lighterFormat", Quoted(kLighterPictureFormat)},
                   {"keptAtInstall", list(keptAtInstall)},
                   {"titleFont", Quoted(kTitleFontFile)},
                   {"screens", list(screens)},
                   {"closeButton", Quoted(look::version::kCloseName)}},
                  "  ");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.json\n", argv[0]);
        return 2;
    }
    const std::string json = Object({{"passwords", Passwords()},
                                     {"masterCode", Quoted(MasterCode)},
                                     {"clearBoardCode", Quoted(ClearBoardCode)},
                                     {"texts", Texts()},
                                     {"textParts", TextParts()},
                                     {"menuBar", MenuBar()},
                                     {"site", Site()}},
                                    "")
                             + "\n";
    std::ofstream out(argv[1], std::ios::binary);
    out << json;
    out.close();
    if (!out) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}

// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "WindowOps.h"
#include "flow/ModeSelection.h"
#include "texts/Texts.h"

// The menu bar, which every front end builds by walking kMenuTree:
// "ゲーム" holds "スタート" (a submenu per board size, such as "３×３", holding
// that size's modes as "2色", "3色", "4色" in kModes order), "中止" and
// "パスワード"; "ヘルプ" holds "バージョン情報".
namespace zentile {

// A menu opens its children; an item is chosen.
enum class MenuKind { Menu, Item };

// A short text put together at compile time, such as "mnu3_3_2c" or "３×３".
class MenuText {
public:
    constexpr MenuText() = default;
    constexpr MenuText(std::string_view text) { Append(text); }
    constexpr MenuText(const char* text)
        : MenuText(std::string_view(text))
    {}
    constexpr MenuText& Append(std::string_view text)
    {
        for (const char c : text)
            bytes_.at(size_++) = c; // too long a text stops the compilation
        return *this;
    }
    // A number in ASCII digits, or in full-width ones (U+FF10 .. U+FF19).
    constexpr MenuText& AppendNumber(int number, bool wide = false)
    {
        if (number >= 10)
            AppendNumber(number / 10, wide);
        const int digit = number % 10;
        if (wide) {
            const char bytes[] = {'\xEF', '\xBC', static_cast<char>(0x90 + digit)};
            return Append({bytes, sizeof bytes});
        }
        const char ascii = static_cast<char>('0' + digit);
        return Append({&ascii, 1});
    }
    constexpr std::string_view View() const { return {bytes_.data(), size_}; }

private:
    std::array<char, 32> bytes_{};
    std::size_t size_ = 0;
};

// One menu or item of the menu bar. The children of a menu are the nodes
// whose parent it is, in table order; a parent comes before its children.
inline constexpr int kOnMenuBar = -1;
struct MenuNode {
    MenuKind kind = MenuKind::Item;
    // The number the handlers know it by (MenuItem_Click, SetMenuEnabled);
    // none for the menus that are always open (ゲーム, ヘルプ, a board size).
    std::optional<Menu> item;
    MenuText name; // the object name, as "mnuGame", "mnu3_3", "mnu3_3_2c"
    MenuText caption;
    int parent = kOnMenuBar; // kOnMenuBar for a menu of the bar itself
};

namespace menu_tree {

// The board-size submenus: one for each run of modes of one size in kModes.
constexpr std::size_t SizeMenuCount()
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < kModes.size(); ++i)
        count += i == 0 || kModes[i].boardSize != kModes[i - 1].boardSize;
    return count;
}

// ゲーム, スタート, 中止, パスワード, ヘルプ and バージョン情報 besides the sizes and the modes.
inline constexpr std::size_t kNodeCount = 6 + SizeMenuCount() + kModes.size();

} // namespace menu_tree

inline constexpr std::array<MenuNode, menu_tree::kNodeCount> kMenuTree = [] {
    std::array<MenuNode, menu_tree::kNodeCount> tree{};
    int count = 0;
    const auto add = [&](MenuKind kind, std::optional<Menu> item, MenuText name, MenuText caption, int parent) {
        tree.at(count) = MenuNode{kind, item, name, caption, parent};
        return count++;
    };
    const int game = add(MenuKind::Menu, std::nullopt, "mnuGame", texts::kGameMenu, kOnMenuBar);
    const int start = add(MenuKind::Menu, Menu::mnuStart, "mnuStart", texts::kStartMenu, game);
    int sizeMenu = kOnMenuBar;
    for (std::size_t i = 0; i < kModes.size(); ++i) {
        const Mode& mode = kModes[i];
        MenuText sizeName = MenuText("mnu").AppendNumber(mode.boardSize).Append("_").AppendNumber(mode.boardSize);
        if (i == 0 || mode.boardSize != kModes[i - 1].boardSize) {
            const MenuText caption = MenuText()
                                         .AppendNumber(mode.boardSize, true)
                                         .Append(texts::kSizeMenuSign)
                                         .AppendNumber(mode.boardSize, true);
            sizeMenu = add(MenuKind::Menu, std::nullopt, sizeName, caption, start);
        }
        add(MenuKind::Item, mode.item, sizeName.Append("_").AppendNumber(mode.colours).Append("c"),
            MenuText().AppendNumber(mode.colours).Append(texts::kColoursMenuSuffix), sizeMenu);
    }
    add(MenuKind::Item, Menu::mnuStop, "mnuStop", texts::kStopMenu, game);
    add(MenuKind::Item, Menu::mnuPass, "mnuPass", texts::kPassMenu, game);
    const int help = add(MenuKind::Menu, std::nullopt, "mnuHelp", texts::kHelpMenu, kOnMenuBar);
    add(MenuKind::Item, Menu::mnuVer, "mnuVer", texts::kVersionMenu, help);
    return tree;
}();

namespace menu_tree {

constexpr int TimesInTree(Menu item)
{
    int times = 0;
    for (const MenuNode& node : kMenuTree)
        times += node.item == item;
    return times;
}

constexpr bool EveryItemOnce()
{
    int numbered = 0;
    for (const MenuNode& node : kMenuTree)
        numbered += node.item.has_value();
    for (int value = 0; value < kMenuCount; ++value) {
        if (TimesInTree(static_cast<Menu>(value)) != 1)
            return false;
    }
    return numbered == kMenuCount;
}

// The mode items follow kModes, each in a submenu of スタート.
constexpr bool ModesInOrder()
{
    std::size_t mode = 0;
    for (const MenuNode& node : kMenuTree) {
        const bool isMode = node.item && mode < kModes.size() && *node.item == kModes[mode].item;
        if (!isMode)
            continue;
        const MenuNode& sizeMenu = kMenuTree.at(node.parent);
        if (sizeMenu.parent < 0 || kMenuTree.at(sizeMenu.parent).item != Menu::mnuStart)
            return false;
        ++mode;
    }
    return mode == kModes.size();
}

// A parent comes before its children and is a menu; every menu has a child,
// every item a number.
constexpr bool WellFormed()
{
    for (int i = 0; i < static_cast<int>(kMenuTree.size()); ++i) {
        const MenuNode& node = kMenuTree.at(i);
        if (node.parent != kOnMenuBar
            && (node.parent < 0 || node.parent >= i || kMenuTree.at(node.parent).kind != MenuKind::Menu))
            return false;
        if (node.kind == MenuKind::Item && !node.item)
            return false;
        bool hasChild = false;
        for (const MenuNode& other : kMenuTree)
            hasChild = hasChild || other.parent == i;
        if (node.kind == MenuKind::Menu && !hasChild)
            return false;
    }
    return true;
}

} // namespace menu_tree

static_assert(menu_tree::EveryItemOnce(), "each Menu value names one node of the menu tree");
static_assert(menu_tree::ModesInOrder(), "the mode items in kModes order, under スタート");
static_assert(menu_tree::WellFormed(), "parents before children, menus with children, items with numbers");

} // namespace zentile

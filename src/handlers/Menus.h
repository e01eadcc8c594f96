// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

namespace zentile {

class WindowOps;
enum class Menu;

// The menu bar: "ゲーム" holds "スタート" (a submenu per board size, such as
// "３×３", holding that size's modes as "2色", "3色", "4色" in kModes order),
// "中止" and "パスワード"; "ヘルプ" holds "バージョン情報".
inline constexpr std::string_view kGameMenuText = "ゲーム";
inline constexpr std::string_view kHelpMenuText = "ヘルプ";
// The caption of a board size's submenu, in full-width digits.
std::string SizeMenuText(int boardSize);
// The caption of a menu item.
std::string MenuText(Menu item);

// Sets every menu item to its enabled state at start-up: the start menu,
// the password and version items and the mode items open from the start;
// "中止" and the other modes disabled.
void SetStartMenuStates(WindowOps& w);

// The choice of a menu item, handed to its handler. A disabled item does
// nothing, and neither does "スタート", which only opens its submenu.
void MenuItem_Click(WindowOps& w, Menu item);

// The item "バージョン情報": opens the version dialog, or brings the open one
// to the front. There is never more than one.
void mnuVer_Click(WindowOps& w);

} // namespace zentile

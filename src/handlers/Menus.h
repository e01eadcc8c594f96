// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

namespace zentile {

class WindowOps;
enum class Menu;

// The menu bar's menus, items and captions are handlers/MenuTree.h.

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

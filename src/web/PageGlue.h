// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <string_view>

#include "WindowOps.h"
#include "look/MainWindowLook.h"

// What the module and the page's script (page/zentile-page.js) say to each
// other, named once. The page's build writes the entry points into the
// script's facts (facts/) and links the module exporting exactly those. The
// calls the other way are declared below and defined in PageGlue.js, the
// module's JavaScript library: a call here that the library lacks fails the
// link, and the build checks that each function of the page's script the
// library calls is one the script gives (check_glue.js).
namespace zentile::glue {

// The module's entry points, which the page calls with Module._<name>.
inline constexpr std::array<std::string_view, 6> kEntryPoints = {
    "web_start", "web_menu", "web_cell", "web_cell_beside", "web_timer", "web_opening_click",
};

static_assert(static_cast<int>(Screen::picField) + 1 == look::kScreenNames.size(), "an element for every screen");

// The page's answer to a read of the stage file.
enum class FetchResult : int {
    Fetched = 0,
    NotFound = 1,   // 404 or 410
    Unreadable = 2, // a server error, an HTML page, too long, cut short, or no memory for it
};

// The largest stage file the page and its service worker take; the shipped one has a few KB.
inline constexpr int kDataFileLimit = 1 << 20;

} // namespace zentile::glue

// The page's window operations (PageGlue.js); texts go over as UTF-8, flags as 0 or 1.
extern "C" {
void page_idle();
void page_set_visible(int screen, int visible);
void page_set_timer(int timer, int running, int interval);
void page_show_opening_picture(int index);
void page_prepare_opening_picture(int index);
void page_set_menu(int item, int enabled);
void page_set_status(int panel, const char* text);
void page_create_cell(int index);
void page_destroy_cell(int index);
void page_set_cell_visible(int index, int visible);
void page_move_cell(int index, int left, int top);
void page_set_cell_look(int index, int key, const char* name);
void page_set_field_size(int width, int height);
int page_focused_cell();
void page_focus_cell(int index);
void page_focus_window();
int page_version_dialog_exists();
void page_show_version_dialog();
// These three wait, the module's stack put aside by Asyncify, until the player
// or the host answers.
void page_show_message(const char* text);
// The answer, allocated with malloc; the caller frees it.
char* page_ask_text(const char* prompt, const char* title);
// Returns a FetchResult; when Fetched, *data holds the file (malloc'ed, the
// caller frees it) and *size its length.
int page_fetch_data_file(char** data, int* size);
}

// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

// The module's calls into the page's script (zentilePage, page/zentile-page.js
// around its parts in page/script/), declared in PageGlue.h and linked in as
// a JavaScript library (--js-library): a call the C++ makes that is not here
// fails the link as an undefined symbol. The page's build checks that every
// zentilePage function named here is one the page's script gives
// (check_glue.js). Texts come as UTF-8, flags as 0 or 1. The three that wait
// for the player or the host are Asyncify imports (ASYNCIFY_IMPORTS in
// CMakeLists.txt).
mergeInto(LibraryManager.library, {
  page_idle: function () {
    zentilePage.idle();
  },
  page_set_visible: function (screen, visible) {
    zentilePage.setVisible(screen, !!visible);
  },
  page_set_timer: function (timer, running, interval) {
    zentilePage.setTimer(timer, !!running, interval);
  },
  page_show_opening_picture: function (index) {
    zentilePage.showOpeningPicture(index);
  },
  page_prepare_opening_picture: function (index) {
    zentilePage.prepareOpeningPicture(index);
  },
  page_set_menu: function (item, enabled) {
    zentilePage.setMenu(item, !!enabled);
  },
  page_set_status: function (panel, text) {
    zentilePage.setStatus(panel, UTF8ToString(text));
  },
  page_create_cell: function (index) {
    zentilePage.createCell(index);
  },
  page_destroy_cell: function (index) {
    zentilePage.destroyCell(index);
  },
  page_set_cell_visible: function (index, visible) {
    zentilePage.setCellVisible(index, !!visible);
  },
  page_move_cell: function (index, left, top) {
    zentilePage.moveCell(index, left, top);
  },
  page_set_cell_look: function (index, key, name) {
    zentilePage.setCellLook(index, key, UTF8ToString(name));
  },
  page_set_field_size: function (width, height) {
    zentilePage.setFieldSize(width, height);
  },
  page_focused_cell: function () {
    return zentilePage.focusedCell();
  },
  page_focus_cell: function (index) {
    zentilePage.focusCell(index);
  },
  page_focus_window: function () {
    zentilePage.focusWindow();
  },
  page_version_dialog_exists: function () {
    return zentilePage.versionDialogExists() ? 1 : 0;
  },
  page_show_version_dialog: function () {
    zentilePage.showVersionDialog();
  },

  page_show_message: function (text) {
    return Asyncify.handleAsync(async () => {
      await zentilePage.showMessage(UTF8ToString(text));
    });
  },
  page_ask_text: function (prompt, title) {
    return Asyncify.handleAsync(async () => {
      const answer = await zentilePage.askText(UTF8ToString(prompt), UTF8ToString(title));
      return allocateUTF8(answer);
    });
  },
  // The page's fetch, answered with a glue::FetchResult.
  page_fetch_data_file__deps: ['malloc'],
  page_fetch_data_file: function (data, size) {
    return Asyncify.handleAsync(async () => {
      const answer = await zentilePage.fetchDataFile();
      if (answer.bytes) {
        const p = _malloc(answer.bytes.length + 1);
        if (!p) return zentileFacts.fetchResult.Unreadable;
        HEAPU8.set(answer.bytes, p);
        HEAP32[data >> 2] = p;
        HEAP32[size >> 2] = answer.bytes.length;
      }
      return answer.result;
    });
  },
});

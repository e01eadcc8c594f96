// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

// The page around the game module: it draws what the game's window
// operations ask for and forwards the player's menu choices, clicks and the
// timers' ticks to the game. No game rule lives here. The build fills in
// the facts shared with the module (zentileFacts: entry points, screens, the
// stage file's answers) and the script's parts (script/*.js, each a concern
// of its own, in the order src/web/CMakeLists.txt lists them), inside one
// function whose result, zentilePage, is what the module's library
// (PageGlue.js) and the module's settings below call.
/* global state, call, idle, loadFailed, setVisible, setTimer, setMenu, setStatus, createCell, destroyCell,
   setCellVisible, moveCell, setCellLook, setFieldSize, showMessage, askText, fetchDataFile, prepareOpeningPicture,
   showOpeningPicture, focusedCell, focusCell, focusWindow, versionDialogExists, showVersionDialog, keepOffline,
   pictureFiles, pictureFile, pictureFormatChosen */
'use strict';

const zentileFacts = JSON.parse('{{SCRIPT_FACTS}}');

const zentilePage = (() => {
  /* {{PAGE_PARTS}} */

  return {
    call,
    idle,
    loadFailed,
    setVisible,
    setTimer,
    setMenu,
    setStatus,
    createCell,
    destroyCell,
    setCellVisible,
    moveCell,
    setCellLook,
    setFieldSize,
    showMessage,
    askText,
    fetchDataFile,
    prepareOpeningPicture,
    showOpeningPicture,
    focusedCell,
    focusCell,
    focusWindow,
    versionDialogExists,
    showVersionDialog,
    keepOffline,
    pictureFiles,
    pictureFile,
    pictureFormatChosen,
    get busy() {
      return state.busy;
    },
    set ready(value) {
      state.ready = value;
    },
  };
})();

// The module's settings, read by its glue (zentile.js, inside the page) as it runs.
var Module = {
  // The module's code as the page's head began to compile it, once the
  // pictures' format is settled.
  instantiateWasm(imports, receive) {
    Promise.all([zentileWasm, zentilePage.pictureFormatChosen])
      .then(([module]) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
      .catch(() => zentilePage.loadFailed());
    return {}; // the exports come later, through receive
  },
  onRuntimeInitialized() {
    Module[zentileFacts.entry.web_start]();
    zentilePage.ready = true;
    performance.mark('zentile-title');
    document.body.dataset.ready = 'true';
    zentilePage.keepOffline();
  },
  onAbort() {
    zentilePage.loadFailed();
  },
};

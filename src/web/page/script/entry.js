// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

// The way into the game: runs the module's entry points one at a time, and
// takes the page down when the module fails. Needs state.js.
/* global $, state */
/* exported call, idle, loadFailed */

// Runs one game entry point at a time. While one waits for a box the page
// takes no other input, as the desktop does under a modal box. The entry
// point reports its end through idle(), at once or after its boxes.
function call(entry, argument) {
  if (!state.ready || state.busy) return;
  state.busy = true;
  try {
    Module[entry](argument);
  } catch (error) {
    loadFailed();
    throw error;
  }
}

function idle() {
  state.busy = false;
}

function loadFailed() {
  state.ready = false;
  $('stage').hidden = true;
  $('loadError').hidden = false;
}

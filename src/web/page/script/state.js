// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

// What more than one part of the page's script reads or writes: the lookup
// of the page's elements, and the game's state as the page knows it, which
// the entry into the game (entry.js), the board, the timers, the pictures
// and the fit share.
/* exported $, state */

const $ = (id) => document.getElementById(id);

const state = {
  ready: false, // the module has started and takes calls
  busy: false, // a game procedure is running, perhaps waiting on a box
  // Device pixels per game pixel: the screen's, times the game's scale (fit.js).
  density: devicePixelRatio,
};

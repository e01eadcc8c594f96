// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

// The board's input: clicks, taps and keys on the cells, and a click on the
// opening picture, each to the game; and the cells' look the address asks for.
/* global $, state, call, cells, makeCell */

makeCell(0);
$('picField').addEventListener('click', (event) => {
  const cell = event.target.closest('.cell');
  if (cell) call(zentileFacts.entry.web_cell, Number(cell.dataset.index));
});

// A long press on the board opens no context menu.
$('picField').addEventListener('contextmenu', (event) => event.preventDefault());

$('imgOpening').addEventListener('click', () => call(zentileFacts.entry.web_opening_click));

$('picField').addEventListener('keydown', (event) => {
  const cell = event.target.closest('.cell');
  if (!cell || event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) return;
  const moves = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] };
  if (moves[event.key]) {
    if (state.ready && !state.busy) {
      const next = Module[zentileFacts.entry.web_cell_beside](Number(cell.dataset.index), ...moves[event.key]);
      if (next >= 0) cells[next].focus();
    }
  } else if (event.key === 'Enter' || event.key === ' ') {
    // One press per stroke: a held key must not race through the boxes a clear opens.
    if (!event.repeat) call(zentileFacts.entry.web_cell, Number(cell.dataset.index));
  } else {
    return;
  }
  event.preventDefault();
});

// A button clicks itself when Space is let go while it is held pressed, as
// the browser holds it for a moment after a tap: the press came with the
// stroke, so the release must not press again.
$('picField').addEventListener('keyup', (event) => {
  if (event.key === ' ' && event.target.closest('.cell')) event.preventDefault();
});

// The cells' symbols, where the address asks for them.
if (new URLSearchParams(location.search).has('symbols')) document.body.classList.add('symbols');

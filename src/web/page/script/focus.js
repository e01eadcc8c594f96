// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

// Keyboard focus: where it is and where it goes, as the game's focus
// handlers ask, the focus mark once the keyboard is in use, and Alt or F10
// to the menu bar and back.
/* global $, cells, menuBar, closeMenus */
/* exported focusedCell, focusCell, focusWindow */

function focusedCell() {
  const current = document.activeElement;
  return current && current.classList.contains('cell') && !current.hidden ? Number(current.dataset.index) : -1;
}

function focusCell(index) {
  if (cells[index] && !cells[index].hidden) cells[index].focus();
}

function focusWindow() {
  const current = document.activeElement;
  if (!current || current === document.body || $('picField').contains(current)) $('client').focus();
}

// The focus mark shows once the keyboard is in use, never in a mouse-only game.
document.addEventListener('keydown', (event) => {
  if (['Tab', 'ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown', 'Enter', ' '].includes(event.key))
    document.body.classList.add('keyboard');
  // Alt or F10 takes the keyboard to the menu bar and back, as on the desktop.
  if ((event.key === 'Alt' || event.key === 'F10') && !document.querySelector('dialog[open].box')) {
    event.preventDefault();
    if (menuBar.contains(document.activeElement)) {
      closeMenus();
      $('client').focus();
    } else {
      menuBar.querySelector('[role=menuitem]').focus();
    }
  }
});
document.addEventListener('pointerdown', () => document.body.classList.remove('keyboard'));

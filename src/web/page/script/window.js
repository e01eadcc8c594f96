// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

// The game window's operations on the page: which screen shows, the timers,
// the menu items' state, the status bar's panels and the board's cells (one
// button each, in cells by index). Needs state.js and entry.js.
/* global $, state, call */
/* exported cells, makeCell, setVisible, setTimer, setMenu, setStatus, createCell, destroyCell, setCellVisible,
   moveCell, setCellLook, setFieldSize */

const screens = zentileFacts.screens.map($); // in the order of Screen
const timers = [null, null];
const menuItems = new Map(); // Menu number -> element
for (const item of document.querySelectorAll('[data-item]')) menuItems.set(Number(item.dataset.item), item);
const cells = [];

function setVisible(screen, visible) {
  screens[screen].hidden = !visible;
}

// A tick that comes while a box waits is dropped: the game cannot take a
// second event before the first has finished.
function setTimer(timer, running, interval) {
  if (running && timers[timer] === null)
    timers[timer] = setInterval(() => {
      if (!state.busy) call(zentileFacts.entry.web_timer, timer);
    }, interval);
  else if (!running && timers[timer] !== null) {
    clearInterval(timers[timer]);
    timers[timer] = null;
  }
}

function setMenu(item, enabled) {
  const element = menuItems.get(item);
  if (element) element.setAttribute('aria-disabled', String(!enabled));
}

function setStatus(panel, text) {
  $('panel' + panel).textContent = text;
}

function makeCell(index) {
  const cell = document.createElement('button');
  cell.type = 'button';
  cell.className = 'cell';
  cell.dataset.index = index;
  cell.hidden = true;
  cell.style.left = '0px';
  cell.style.top = '0px';
  $('picField').appendChild(cell);
  cells[index] = cell;
  return cell;
}

function createCell(index) {
  const cell = makeCell(index);
  cell.className = cells[0].className;
  cell.setAttribute('aria-label', cells[0].getAttribute('aria-label') || '');
}

function destroyCell(index) {
  const cell = cells[index];
  if (!cell) return;
  cell.remove();
  cells[index] = undefined;
}

function setCellVisible(index, visible) {
  cells[index].hidden = !visible;
}

function moveCell(index, left, top) {
  cells[index].style.left = left + 'px';
  cells[index].style.top = top + 'px';
}

function setCellLook(index, key, name) {
  cells[index].className = 'cell c' + key;
  cells[index].setAttribute('aria-label', name);
}

function setFieldSize(width, height) {
  $('picField').style.width = width + 'px';
  $('picField').style.height = height + 'px';
}

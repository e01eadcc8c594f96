// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

// The page around the game module: it draws what the game's window
// operations ask for and forwards the player's menu choices, clicks and the
// timers' ticks to the game. No game rule lives here.
'use strict';

const zentilePage = (() => {
  const $ = (id) => document.getElementById(id);
  const screens = [$('fraTitle'), $('fraOpening'), $('picField')];   // the order of Screen
  const timers = [null, null];
  const menuItems = new Map();   // Menu number -> element
  for (const item of document.querySelectorAll('[data-item]'))
    menuItems.set(Number(item.dataset.item), item);
  const cells = [];
  // The largest stage file the page takes; the shipped one has a few KB.
  const kDataFileLimit = 1 << 20;
  let ready = false;
  let busy = false;   // a game procedure is running, perhaps waiting on a box

  // --- Entry into the game ------------------------------------------------

  // Runs one game entry point at a time. While one waits for a box the page
  // takes no other input, as the desktop does under a modal box. The entry
  // point reports its end through idle(), at once or after its boxes.
  function call(entry, argument) {
    if (!ready || busy)
      return;
    busy = true;
    try {
      Module['_' + entry](argument);
    } catch (error) {
      loadFailed();
      throw error;
    }
  }

  function idle() {
    busy = false;
  }

  function loadFailed() {
    ready = false;
    $('window').hidden = true;
    $('loadError').hidden = false;
  }

  // --- Window operations --------------------------------------------------

  function setVisible(screen, visible) {
    screens[screen].hidden = !visible;
  }

  // A tick that comes while a box waits is dropped: the game cannot take a
  // second event before the first has finished.
  function setTimer(timer, running, interval) {
    if (running && timers[timer] === null)
      timers[timer] = setInterval(() => { if (!busy) call('web_timer', timer); }, interval);
    else if (!running && timers[timer] !== null) {
      clearInterval(timers[timer]);
      timers[timer] = null;
    }
  }

  function setMenu(item, enabled) {
    const element = menuItems.get(item);
    if (element)
      element.setAttribute('aria-disabled', String(!enabled));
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
    if (!cell)
      return;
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

  // Opens a modal box and resolves with its answer once the player gives it;
  // the game then says where the keyboard goes.
  function runBox(dialog, answer) {
    return new Promise((resolve) => {
      dialog.addEventListener('close', () => resolve(answer(dialog.returnValue)), { once: true });
      dialog.returnValue = '';
      dialog.dataset.shown = Number(dialog.dataset.shown || 0) + 1;
      dialog.showModal();
    });
  }

  function showMessage(text) {
    $('boxText').textContent = text;
    return runBox($('box'), () => undefined);
  }

  function askText(prompt, title) {
    $('askTitle').textContent = title;
    $('askPrompt').textContent = prompt;
    $('askInput').value = '';
    const answer = runBox($('ask'), (value) => (value === 'ok' ? $('askInput').value : ''));
    $('askInput').focus();
    return answer;
  }

  // Reads a response body up to limit bytes; null if it is longer or breaks off.
  async function readLimited(response, limit) {
    const declared = Number(response.headers.get('Content-Length'));
    if (declared > limit) {
      response.body && response.body.cancel();
      return null;
    }
    const reader = response.body.getReader();
    const parts = [];
    let length = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done)
        break;
      length += value.length;
      if (length > limit) {
        reader.cancel();
        return null;
      }
      parts.push(value);
    }
    const bytes = new Uint8Array(length);
    let at = 0;
    for (const part of parts) {
      bytes.set(part, at);
      at += part.length;
    }
    return bytes;
  }

  // The stage file beside the page, never from a cache. result: 0 read,
  // 1 not there, 2 unreadable (a server error, an HTML page, too long, cut short).
  async function fetchDataFile() {
    try {
      const response = await fetch('Zentile.dat', { cache: 'no-store' });
      if (response.status === 404 || response.status === 410)
        return { result: 1 };
      if (!response.ok || /html/i.test(response.headers.get('Content-Type') || ''))
        return { result: 2 };
      const bytes = await readLimited(response, kDataFileLimit);
      return bytes ? { result: 0, bytes } : { result: 2 };
    } catch (error) {
      return { result: 2 };
    }
  }

  // --- The opening slideshow's pictures, at one or two device pixels per pixel.

  // Device pixels per game pixel: the screen's, times the page's whole-step zoom.
  let density = devicePixelRatio;
  // A picture's file for that density, with the density it is drawn for, so
  // that it keeps its size in CSS pixels.
  const pictureSource = (name) => (density > 1 ? name.replace(/(\.\w+)$/, '@2x$1 2x') : name + ' 1x');
  const prepared = new Map();

  function prepareOpeningPicture(index) {
    const source = pictureSource(`art/opening${index}.jpg`);
    if (prepared.has(source))
      return;
    const picture = new Image();
    picture.srcset = source;
    prepared.set(source, picture);
    picture.decode().catch(() => prepared.delete(source));
  }

  function showOpeningPicture(index) {
    const picture = $('imgOpening');
    picture.srcset = pictureSource(`art/opening${index}.jpg`);
    picture.hidden = false;
  }

  // --- Keyboard focus, as the game's focus handlers ask for it.

  function focusedCell() {
    const current = document.activeElement;
    return current && current.classList.contains('cell') && !current.hidden ? Number(current.dataset.index) : -1;
  }

  function focusCell(index) {
    if (cells[index] && !cells[index].hidden)
      cells[index].focus();
  }

  function focusWindow() {
    const current = document.activeElement;
    if (!current || current === document.body || $('picField').contains(current))
      $('client').focus();
  }

  // --- The version dialog: the game decides when it opens; the player closes it.

  function versionDialogExists() {
    return $('frmVersion').open;
  }

  function createVersionDialog() {}

  function showVersionDialog() {
    const dialog = $('frmVersion');
    if (!dialog.open)
      dialog.show();
    $('cmdClose').focus();
  }

  // The shared texts of the window, set over the page's first paint: a menu
  // caption (a submenu's also names its menu), or an attribute of an element.
  function setMenuText(id, item, text) {
    const element = id ? $(id) : menuItems.get(item);
    element.textContent = text;
    const menu = element.nextElementSibling;
    if (menu && menu.getAttribute('role') === 'menu')
      menu.setAttribute('aria-label', text);
  }

  function setAttribute(id, attribute, text) {
    $(id).setAttribute(attribute, text);
  }

  function setVersion(text) {
    $('Label4').textContent = text;
  }

  // --- Menus --------------------------------------------------------------

  function closeMenus() {
    for (const open of document.querySelectorAll('#menubar .open'))
      open.classList.remove('open');
    for (const top of document.querySelectorAll('#menubar .top > [role=menuitem]'))
      top.setAttribute('aria-expanded', 'false');
  }

  function openMenu(holder, focusFirst) {
    for (const sibling of holder.parentElement.children) {
      if (sibling !== holder)
        sibling.classList.remove('open');
    }
    holder.classList.add('open');
    const opener = holder.firstElementChild;
    if (opener.hasAttribute('aria-expanded'))
      opener.setAttribute('aria-expanded', 'true');
    if (focusFirst)
      holder.querySelector(':scope > .menu [role=menuitem]').focus();
  }

  function isDisabled(item) {
    return item.getAttribute('aria-disabled') === 'true';
  }

  function choose(item) {
    if (isDisabled(item))
      return;
    const holder = item.parentElement;
    if (holder.classList.contains('top') || holder.classList.contains('sub')) {
      if (holder.classList.contains('open') && holder.classList.contains('top'))
        closeMenus();
      else
        openMenu(holder, false);
      return;
    }
    closeMenus();
    if (item.dataset.item !== undefined)
      call('web_menu', Number(item.dataset.item));
  }

  function menuKey(event) {
    const item = event.target.closest('[role=menuitem]');
    if (!item)
      return;
    const holder = item.parentElement;
    const list = [...holder.closest('[role=menu], [role=menubar]').children].map(
      (child) => (child.getAttribute('role') === 'menuitem' ? child : child.firstElementChild));
    const at = list.indexOf(item);
    const inBar = holder.classList.contains('top');
    const step = (delta) => list[(at + delta + list.length) % list.length].focus();
    switch (event.key) {
    case 'ArrowDown': inBar ? openMenu(holder, true) : step(1); break;
    case 'ArrowUp': if (!inBar) step(-1); break;
    case 'ArrowRight':
      if (holder.classList.contains('sub') && !isDisabled(item)) openMenu(holder, true);
      else if (inBar) step(1);
      break;
    case 'ArrowLeft': {
      const parentHolder = holder.closest('[role=menu]') && holder.closest('[role=menu]').parentElement;
      if (inBar) step(-1);
      else if (parentHolder && parentHolder.classList.contains('sub')) {
        parentHolder.classList.remove('open');
        parentHolder.firstElementChild.focus();
      }
      break;
    }
    case 'Enter': case ' ':
      if (holder.classList.contains('sub') || inBar) {
        if (!isDisabled(item)) openMenu(holder, true);
      } else {
        choose(item);
      }
      break;
    case 'Escape': closeMenus(); $('client').focus(); break;
    default: return;
    }
    event.preventDefault();
    event.stopPropagation();
  }

  const menubar = $('menubar');
  menubar.addEventListener('click', (event) => {
    const item = event.target.closest('[role=menuitem]');
    if (item)
      choose(item);
  });
  menubar.addEventListener('mouseover', (event) => {
    const item = event.target.closest('[role=menuitem]');
    if (!item || isDisabled(item))
      return;
    const holder = item.parentElement;
    if (holder.classList.contains('sub') || (holder.classList.contains('top') && menubar.querySelector('.top.open')))
      openMenu(holder, false);
  });
  menubar.addEventListener('keydown', menuKey);
  document.addEventListener('mousedown', (event) => {
    if (!menubar.contains(event.target))
      closeMenus();
  });

  // --- Version dialog: modeless; the player closes it ---------------------

  $('cmdClose').addEventListener('click', () => $('frmVersion').close());
  $('frmVersion').addEventListener('keydown', (event) => {
    if (event.key === 'Escape')
      $('frmVersion').close();
  });

  // --- Board: clicks, taps and the keyboard -------------------------------

  makeCell(0);
  $('picField').addEventListener('click', (event) => {
    const cell = event.target.closest('.cell');
    if (cell)
      call('web_cell', Number(cell.dataset.index));
  });

  $('imgOpening').addEventListener('click', () => call('web_opening_click', 0));

  $('picField').addEventListener('keydown', (event) => {
    const cell = event.target.closest('.cell');
    if (!cell || event.altKey || event.ctrlKey || event.metaKey || event.shiftKey)
      return;
    const moves = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] };
    if (moves[event.key]) {
      if (ready && !busy) {
        const next = Module._web_cell_beside(Number(cell.dataset.index), ...moves[event.key]);
        if (next >= 0)
          cells[next].focus();
      }
    } else if (event.key === 'Enter' || event.key === ' ') {
      // One press per stroke: a held key must not race through the boxes a clear opens.
      if (!event.repeat)
        call('web_cell', Number(cell.dataset.index));
    } else {
      return;
    }
    event.preventDefault();
  });

  // The focus mark shows once the keyboard is in use, never in a mouse-only game.
  document.addEventListener('keydown', (event) => {
    if (['Tab', 'ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown', 'Enter', ' '].includes(event.key))
      document.body.classList.add('keyboard');
    // Alt or F10 takes the keyboard to the menu bar and back, as on the desktop.
    if ((event.key === 'Alt' || event.key === 'F10') && !document.querySelector('dialog[open].box')) {
      event.preventDefault();
      if (menubar.contains(document.activeElement)) {
        closeMenus();
        $('client').focus();
      } else {
        menubar.querySelector('[role=menuitem]').focus();
      }
    }
  });
  document.addEventListener('mousedown', () => document.body.classList.remove('keyboard'));

  // --- Look and size ------------------------------------------------------

  if (new URLSearchParams(location.search).has('symbols'))
    document.body.classList.add('symbols');

  // Whole steps only, so that lines stay one pixel wide; the pictures drawn
  // at twice the size serve any zoom above one device pixel per pixel.
  function fit() {
    const box = $('window');
    const step = Math.max(1, Math.floor(Math.min(innerWidth / box.offsetWidth, innerHeight / box.offsetHeight)));
    box.style.transform = step > 1 ? `scale(${step})` : '';
    density = step * devicePixelRatio;
    for (const picture of [$('Image1'), $('VersionImage')])
      picture.srcset = pictureSource('art/zentile.png');
  }
  addEventListener('resize', fit);
  fit();

  return {
    call, idle, loadFailed, setMenuText, setAttribute, setVisible, setTimer, setMenu, setStatus, createCell, destroyCell, setCellVisible,
    moveCell, setCellLook, setFieldSize, showMessage, askText, fetchDataFile, setVersion,
    prepareOpeningPicture, showOpeningPicture, focusedCell, focusCell, focusWindow,
    versionDialogExists, createVersionDialog, showVersionDialog,
    get busy() { return busy; },
    set ready(value) { ready = value; },
  };
})();

// Keeps the site on the device, for starts without the network, where the
// browser lets it (not from file:, nor in some private modes); the game
// never depends on it. Registered once the title shows, so that the first
// visit's downloads come first.
function keepSiteOffline() {
  try {
    navigator.serviceWorker.register('zentile-worker.js', { updateViaCache: 'none' }).catch(() => {});
  } catch (error) {
    // No service workers here.
  }
}

// The module's settings, read by zentile.js as it loads.
var Module = {
  onRuntimeInitialized() {
    Module._web_start();
    zentilePage.ready = true;
    performance.mark('zentile-title');
    document.body.dataset.ready = 'true';
    keepSiteOffline();
  },
  onAbort() { zentilePage.loadFailed(); },
};

// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

// The page around the game module: it draws what the game's window
// operations ask for and forwards the player's menu choices, clicks and the
// timers' ticks to the game. No game rule lives here. The build fills in
// the facts shared with the module (zentileFacts: entry points, screens, the
// stage file's answers) and the stage file's reader (zentile-stage-file.js).
'use strict';

const zentileFacts = JSON.parse('{{SCRIPT_FACTS}}');

const zentilePage = (() => {
  const $ = (id) => document.getElementById(id);
  const screens = zentileFacts.screens.map($); // in the order of Screen
  const timers = [null, null];
  const menuItems = new Map(); // Menu number -> element
  for (const item of document.querySelectorAll('[data-item]')) menuItems.set(Number(item.dataset.item), item);
  const cells = [];
  let ready = false;
  let busy = false; // a game procedure is running, perhaps waiting on a box
  let worker = null; // the service worker's registration, once the page has asked for one
  let keptAsked = ''; // the pictures last named to it

  // --- Entry into the game ------------------------------------------------

  // Runs one game entry point at a time. While one waits for a box the page
  // takes no other input, as the desktop does under a modal box. The entry
  // point reports its end through idle(), at once or after its boxes.
  function call(entry, argument) {
    if (!ready || busy) return;
    busy = true;
    try {
      Module[entry](argument);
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
    $('stage').hidden = true;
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
      timers[timer] = setInterval(() => {
        if (!busy) call(zentileFacts.entry.web_timer, timer);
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

  // Opens a modal box and resolves with its answer once the player gives it;
  // the game then says where the keyboard goes.
  function runBox(dialog, answer) {
    return new Promise((resolve) => {
      dialog.addEventListener('close', () => resolve(answer(dialog.returnValue)), { once: true });
      dialog.returnValue = '';
      dialog.dataset.shown = Number(dialog.dataset.shown || 0) + 1;
      dialog.showModal();
      placeDialog(dialog);
    });
  }

  // Japanese runs its words together; a line may break between any two
  // letters, and so inside a word (「見つかりませ」「ん。」). The boxes break
  // only between phrases: before a word that starts with a kanji, katakana
  // or Latin letter or a digit where the word before ends in kana (a
  // particle, an ending) or a closing or ending mark, and at spaces; a phrase wider than the box still
  // breaks anywhere (the style's overflow-wrap).
  const words = typeof Intl.Segmenter === 'function' ? new Intl.Segmenter('ja', { granularity: 'word' }) : null;
  const phraseStart = /^[\p{Script=Han}\p{Script=Katakana}\p{Script=Latin}\p{Nd}]/u;
  const phraseEnd = /[\p{Script=Hiragana}\p{Pe}\p{Pf}\p{Po}]$/u;
  function setPhrases(element, text) {
    element.textContent = '';
    if (!words) {
      element.textContent = text;
      return;
    }
    let run = '';
    let before = '';
    for (const { segment } of words.segment(text)) {
      if (run && phraseEnd.test(before) && phraseStart.test(segment)) {
        element.append(run, document.createElement('wbr'));
        run = '';
      }
      run += segment;
      before = segment;
    }
    element.append(run);
  }

  function showMessage(text) {
    setPhrases($('boxText'), text);
    return runBox($('box'), () => undefined);
  }

  function askText(prompt, title) {
    $('askTitle').textContent = title;
    setPhrases($('askPrompt'), prompt);
    $('askInput').value = '';
    const answer = runBox($('ask'), (value) => (value === 'ok' ? $('askInput').value : ''));
    $('askInput').focus();
    return answer;
  }

  /* {{STAGE_FILE}} */

  // The stage file beside the page: its bytes, or why not (a
  // zentileFacts.fetchResult). The host's, asked anew at each start (the
  // browser's copy only where the host says it has not changed), or the
  // service worker's kept copy where the worker keeps the site.
  async function fetchDataFile() {
    const { Fetched, NotFound, Unreadable } = zentileFacts.fetchResult;
    try {
      const response = await fetch(kDataFile, { cache: 'no-cache' });
      if (response.status === 404 || response.status === 410) return { result: NotFound };
      const bytes = await readDataFile(response);
      return bytes ? { result: Fetched, bytes } : { result: Unreadable };
    } catch {
      return { result: Unreadable };
    }
  }

  // --- The opening slideshow's pictures, drawn for the screen's density.

  // The scales the pictures are drawn at (name@Nx.ext beside name.ext) and the
  // theme icons' sizes, from the build's facts.
  const kPictureScales = zentileFacts.pictureScales;
  const kThemeIconSizes = zentileFacts.themeIconSizes;
  // Device pixels per game pixel: the screen's, times the game's scale.
  let density = devicePixelRatio;
  // Each JPEG picture comes also as WebP beside it, a sixth of its size: a
  // browser that decodes WebP (the page's head asks) gets the WebP files, any
  // other the JPEGs, and neither is sent the other. Settled before the game
  // starts.
  let webp = false;
  const pictureFormatChosen = zentileWebp.then((decodes) => {
    webp = decodes;
  });
  // The scale of the drawing for the density: the smallest that is not
  // coarser, else the finest.
  function drawnScale() {
    return kPictureScales.find((s) => s >= density - 0.01) || kPictureScales[kPictureScales.length - 1];
  }
  // A picture's file at a scale, from its file at scale 1, as the build names it.
  const kFiles = zentileFacts.files;
  function scaledFile(name, scale) {
    if (scale === 1) return name;
    const [, stem, extension] = name.match(/^(.*)(\.\w+)$/);
    return kFiles.scaledPicture.replace('{name}', stem).replace('{scale}', scale).replace('{ext}', extension);
  }
  const openingPicture = (index) => kFiles.openingPicture.replace('{index}', index);
  // The file the page shows for a picture named by its file at scale 1
  // ('art/opening3.jpg'): the drawing for the density, in the lightest
  // format the browser decodes ('art/opening3@5x.webp').
  function pictureFile(name) {
    const file = scaledFile(name, drawnScale());
    return webp ? file.replace(/\.jpg$/, `.${kFiles.lighterFormat}`) : file;
  }
  // That file as a srcset, declared at its own scale so that it keeps its
  // size in CSS pixels.
  function pictureSource(name) {
    return `${pictureFile(name)} ${drawnScale()}x`;
  }
  // The caption's icon: the theme icon or program icon drawn nearest to its size on the screen.
  function captionIconSource() {
    const sizes = kThemeIconSizes
      .map((size) => [size, kFiles.themeIcon.replaceAll('{size}', size)])
      .concat(kPictureScales.map((s) => [zentileFacts.programIconSize * s, scaledFile(kFiles.programIcon, s)]))
      .sort((a, b) => a[0] - b[0]);
    const shown = zentileFacts.captionIconSize;
    const [size, file] = sizes.find(([size]) => size >= shown * density - 0.01) || sizes[sizes.length - 1];
    return `${file} ${size / shown}x`;
  }
  // Every picture the page shows at this density, those of the opening
  // slideshow included: the ones the service worker keeps for this screen.
  function pictureFiles() {
    const files = [pictureFile(kFiles.programIcon), captionIconSource().split(' ')[0]];
    for (let index = 0; index < zentileFacts.openingPictureCount; ++index)
      files.push(pictureFile(openingPicture(index)));
    return files;
  }
  // Without a src beside it, the one drawing in srcset is the one shown, at its declared density.
  function showDrawing(picture, source) {
    picture.removeAttribute('src');
    picture.srcset = source;
  }
  const prepared = new Map();

  function prepareOpeningPicture(index) {
    const source = pictureSource(openingPicture(index));
    if (prepared.has(source)) return;
    const picture = new Image();
    picture.srcset = source;
    prepared.set(source, picture);
    picture.decode().catch(() => prepared.delete(source));
  }

  function showOpeningPicture(index) {
    const picture = $('imgOpening');
    picture.dataset.name = openingPicture(index);
    picture.srcset = pictureSource(picture.dataset.name);
    picture.hidden = false;
  }

  // --- Keyboard focus, as the game's focus handlers ask for it.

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

  // --- The version dialog: the game decides when it opens; the player closes it.

  function versionDialogExists() {
    return $('frmVersion').open;
  }

  function showVersionDialog() {
    const dialog = $('frmVersion');
    if (!dialog.open) {
      dialog.show();
      placeDialog(dialog);
    }
    $(zentileFacts.closeButton).focus();
  }

  // --- Menus --------------------------------------------------------------

  function closeMenus() {
    for (const open of document.querySelectorAll('#menubar .open')) open.classList.remove('open');
    for (const top of document.querySelectorAll('#menubar .top > [role=menuitem]'))
      top.setAttribute('aria-expanded', 'false');
  }

  function openMenu(holder, focusFirst) {
    for (const sibling of holder.parentElement.children) {
      if (sibling !== holder) sibling.classList.remove('open');
    }
    holder.classList.add('open');
    const opener = holder.firstElementChild;
    if (opener.hasAttribute('aria-expanded')) opener.setAttribute('aria-expanded', 'true');
    placeMenus();
    if (focusFirst) holder.querySelector(':scope > .menu [role=menuitem]').focus();
  }

  function isDisabled(item) {
    return item.getAttribute('aria-disabled') === 'true';
  }

  function choose(item) {
    if (isDisabled(item)) return;
    const holder = item.parentElement;
    if (holder.classList.contains('top') || holder.classList.contains('sub')) {
      if (holder.classList.contains('open') && holder.classList.contains('top')) closeMenus();
      else openMenu(holder, false);
      return;
    }
    closeMenus();
    if (item.dataset.item !== undefined) call(zentileFacts.entry.web_menu, Number(item.dataset.item));
  }

  function menuKey(event) {
    const item = event.target.closest('[role=menuitem]');
    if (!item) return;
    const holder = item.parentElement;
    const list = [...holder.closest('[role=menu], [role=menubar]').children].map((child) =>
      child.getAttribute('role') === 'menuitem' ? child : child.firstElementChild,
    );
    const at = list.indexOf(item);
    const inBar = holder.classList.contains('top');
    const step = (delta) => list[(at + delta + list.length) % list.length].focus();
    switch (event.key) {
      case 'ArrowDown':
        inBar ? openMenu(holder, true) : step(1);
        break;
      case 'ArrowUp':
        if (!inBar) step(-1);
        break;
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
      case 'Enter':
      case ' ':
        if (holder.classList.contains('sub') || inBar) {
          if (!isDisabled(item)) openMenu(holder, true);
        } else {
          choose(item);
        }
        break;
      case 'Escape':
        closeMenus();
        $('client').focus();
        break;
      default:
        return;
    }
    event.preventDefault();
    event.stopPropagation();
  }

  const menubar = $('menubar');
  menubar.addEventListener('click', (event) => {
    const item = event.target.closest('[role=menuitem]');
    if (item) choose(item);
  });
  // The mouse opens what it passes over, as the desktop's menu bar does; a
  // finger does not: a tap's compatibility mouseover would open a title
  // that the tap's click then closes again.
  menubar.addEventListener('pointerover', (event) => {
    if (event.pointerType === 'touch') return;
    const item = event.target.closest('[role=menuitem]');
    if (!item || isDisabled(item)) return;
    const holder = item.parentElement;
    // A submenu placed below its menu stays open while the pointer crosses
    // the openers above it on the way down; a click opens another.
    if (holder.classList.contains('sub') && holder.parentElement.querySelector(':scope > .sub.open > .menu.below'))
      return;
    if (holder.classList.contains('sub') || (holder.classList.contains('top') && menubar.querySelector('.top.open')))
      openMenu(holder, false);
  });
  menubar.addEventListener('keydown', menuKey);
  // Any pointer, a finger too, pressed outside the menus closes them.
  document.addEventListener('pointerdown', (event) => {
    if (!menubar.contains(event.target)) closeMenus();
  });

  // --- Version dialog: modeless; the player closes it ---------------------

  $(zentileFacts.closeButton).addEventListener('click', () => $('frmVersion').close());
  $('frmVersion').addEventListener('keydown', (event) => {
    if (event.key === 'Escape') $('frmVersion').close();
  });

  // --- Board: clicks, taps and the keyboard -------------------------------

  makeCell(0);
  $('picField').addEventListener('click', (event) => {
    const cell = event.target.closest('.cell');
    if (cell) call(zentileFacts.entry.web_cell, Number(cell.dataset.index));
  });

  // A long press on the board opens no context menu.
  $('picField').addEventListener('contextmenu', (event) => event.preventDefault());

  $('imgOpening').addEventListener('click', () => call(zentileFacts.entry.web_opening_click, 0));

  $('picField').addEventListener('keydown', (event) => {
    const cell = event.target.closest('.cell');
    if (!cell || event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) return;
    const moves = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] };
    if (moves[event.key]) {
      if (ready && !busy) {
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
  document.addEventListener('pointerdown', () => document.body.classList.remove('keyboard'));

  // --- Look and size ------------------------------------------------------

  if (new URLSearchParams(location.search).has('symbols')) document.body.classList.add('symbols');

  // --- Fitting the game to the screen -------------------------------------

  const kMargin = 2; // CSS pixels kept free around the game and the boxes
  const kTouchTarget = 24; // the smallest target for a finger, in CSS pixels
  const kMenuItemHeight = zentileFacts.menuItemHeight;
  let scale = 1;

  // The largest scale up to fit at which a game pixel covers whole device
  // pixels, so that lines stay sharp; below one, fit itself: on a screen too
  // small for the version dialog, text and button as large as they can be
  // matter more than sharp lines.
  function crispScale(fit) {
    return fit >= 1 ? Math.floor(fit * devicePixelRatio + 1e-6) / devicePixelRatio : fit;
  }
  const onDevicePixels = (length) => Math.round(length * devicePixelRatio) / devicePixelRatio;
  // Places by a transform from the top-left corner: layout positions would be
  // rounded to 1/64 px, off the device pixels of a screen at three per pixel.
  function placeAt(element, left, top, elementScale) {
    element.style.transform = `translate(${onDevicePixels(left)}px, ${onDevicePixels(top)}px) scale(${elementScale})`;
  }
  const scaleToFit = (boxWidth, boxHeight, width, height) =>
    crispScale(Math.min((width - 2 * kMargin) / boxWidth, (height - 2 * kMargin) / boxHeight));
  // The scale at which a dialog fits the area, from its size as laid out,
  // unscaled and unrounded: offsetWidth rounds, and a box as wide as the
  // screen allows at the game's scale would fit only a step smaller. To a
  // crisp step less a sliver for the layout's own units; below one, exactly.
  // The dialog is placed again after this.
  function dialogFit(dialog, width, height) {
    dialog.style.transform = 'none';
    const size = dialog.getBoundingClientRect();
    const fit = (sliver) =>
      Math.min((width - 2 * kMargin) / (size.width - sliver), (height - 2 * kMargin) / (size.height - sliver));
    return fit(1 / 64) >= 1 ? crispScale(fit(1 / 64)) : fit(0);
  }

  function viewArea() {
    const view = window.visualViewport;
    return view
      ? { left: view.offsetLeft, top: view.offsetTop, width: view.width, height: view.height }
      : { left: 0, top: 0, width: innerWidth, height: innerHeight };
  }

  // A box at the game's scale, or smaller if it would not fit the visible
  // area (above a phone's on-screen keyboard): message and password boxes
  // centred on the game, the version dialog at its place beside the game's
  // top-left corner where it fits there, else centred too, each moved
  // wholly into view. Under a finger, the
  // password field and the close button are a finger's height on the
  // screen at the box's scale; a taller field may make the box smaller, so
  // the scale is measured again until it holds.
  function placeDialog(dialog) {
    if (!dialog.open) return;
    const area = viewArea();
    const coarse = matchMedia('(pointer: coarse)').matches;
    let boxScale = scale;
    for (let pass = 0; pass < 3; ++pass) {
      if (coarse) dialog.style.setProperty('--finger-height', `${kTouchTarget / boxScale}px`);
      else dialog.style.removeProperty('--finger-height');
      const fitted = Math.min(scale, dialogFit(dialog, area.width, area.height));
      if (fitted === boxScale) break;
      boxScale = fitted;
    }
    const width = dialog.offsetWidth;
    const height = dialog.offsetHeight;
    const game = $('window').getBoundingClientRect();
    let left = game.left + (game.width - width * boxScale) / 2;
    let top = game.top + (game.height - height * boxScale) / 2;
    if (dialog.id === 'frmVersion') {
      const placeLeft = game.left + zentileFacts.versionDialogPlace.left * scale;
      const placeTop = game.top + zentileFacts.versionDialogPlace.top * scale;
      const fits = (at, start, room, size) => at >= start + kMargin && at + size <= start + room - kMargin;
      if (
        fits(placeLeft, area.left, area.width, width * boxScale) &&
        fits(placeTop, area.top, area.height, height * boxScale)
      ) {
        left = placeLeft;
        top = placeTop;
      }
    }
    const clamp = (at, start, room, size) => Math.max(start + kMargin, Math.min(at, start + room - kMargin - size));
    placeAt(
      dialog,
      clamp(left, area.left, area.width, width * boxScale),
      clamp(top, area.top, area.height, height * boxScale),
      boxScale,
    );
  }

  // Under a finger, menus large enough for their items to be hit, where the game's scale is smaller.
  function menuScale() {
    if (!matchMedia('(pointer: coarse)').matches) return scale;
    return Math.max(scale, Math.ceil((kTouchTarget / kMenuItemHeight) * devicePixelRatio - 1e-6) / devicePixelRatio);
  }

  // Whether two rectangles share more than a sliver.
  const overlap = (a, b) =>
    Math.min(a.right, b.right) - Math.max(a.left, b.left) > 0.5 &&
    Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 0.5;

  // Each open menu wholly on the screen and over no item of the menus it was
  // opened from: a submenu on its opener's right, as on the desktop, else on
  // its left, else below the menu it comes from, moved sideways into view
  // (on a phone's narrow screen three menus side by side are wider than it).
  // Whatever place is left is moved wholly into view.
  function placeMenus() {
    const width = document.documentElement.clientWidth;
    const height = document.documentElement.clientHeight;
    const inView = (r) => r.left >= -0.01 && r.top >= -0.01 && r.right <= width + 0.01 && r.bottom <= height + 0.01;
    const clamp = (at, size, room) => Math.max(kMargin, Math.min(at, room - kMargin - size));
    const openItems = []; // the items of the open menus placed so far
    for (const menu of document.querySelectorAll('#menubar .open > .menu')) {
      const holder = menu.parentElement;
      // CSS pixels on the screen per pixel of the menu's place.
      const zoom = holder.getBoundingClientRect().width / holder.offsetWidth;
      menu.classList.remove('leftward', 'below');
      menu.style.left = menu.style.top = '';
      const free = () => {
        const r = menu.getBoundingClientRect();
        return inView(r) && !openItems.some((item) => overlap(r, item));
      };
      if (holder.classList.contains('sub') && !free()) {
        menu.classList.add('leftward');
        if (!free()) {
          menu.classList.replace('leftward', 'below');
          const opener = holder.getBoundingClientRect();
          const parent = holder.parentElement.getBoundingClientRect();
          const own = menu.getBoundingClientRect();
          menu.style.left = `${(clamp(parent.left, own.width, width) - opener.left) / zoom}px`;
          menu.style.top = `${(parent.bottom - opener.top) / zoom}px`;
        }
      }
      const r = menu.getBoundingClientRect();
      if (!inView(r)) {
        menu.style.left = `${menu.offsetLeft + (clamp(r.left, r.width, width) - r.left) / zoom}px`;
        menu.style.top = `${menu.offsetTop + (clamp(r.top, r.height, height) - r.top) / zoom}px`;
      }
      for (const item of menu.querySelectorAll(':scope > [role=menuitem], :scope > .sub > [role=menuitem]'))
        openItems.push(item.getBoundingClientRect());
    }
  }

  // The largest crisp scale at which the whole game fits the window, framed
  // as a window where the frame costs no step or leaves the game large,
  // centred on whole device pixels; then the pictures for that density and
  // the open boxes and menus at their places, in the same task, and the
  // page says what it has fitted to (data-fitted: the view's size, device
  // pixels per pixel, and "touch" under a finger). Measured framed, in one
  // layout: the game without its frame is the window inside it. Under a
  // finger, where the scale leaves the menu bar's titles smaller than a
  // finger, the bar is made taller and the game measured again.
  function fit() {
    const root = document.documentElement;
    const stage = $('stage');
    const gameWindow = $('window');
    const coarse = matchMedia('(pointer: coarse)').matches;
    const width = root.clientWidth;
    const height = root.clientHeight;
    let barHeight = kMenuItemHeight;
    root.style.removeProperty('--menubar-height');
    let useFrame, framedSize, bareSize;
    for (let pass = 0; ; ++pass) {
      stage.classList.add('framed');
      framedSize = [stage.offsetWidth, stage.offsetHeight];
      bareSize = [gameWindow.offsetWidth, gameWindow.offsetHeight];
      const framed = scaleToFit(...framedSize, width, height);
      const bare = scaleToFit(...bareSize, width, height);
      useFrame = framed === bare || framed >= 2;
      scale = useFrame ? framed : bare;
      // The titles reach a pixel below the bar.
      const needed = coarse ? Math.ceil(kTouchTarget / scale - 1 - 1e-6) : kMenuItemHeight;
      if (needed <= barHeight || pass === 2) break;
      barHeight = needed;
      root.style.setProperty('--menubar-height', `${barHeight}px`);
    }
    stage.classList.toggle('framed', useFrame);
    const [stageWidth, stageHeight] = useFrame ? framedSize : bareSize;
    root.style.setProperty('--scale', String(scale));
    root.style.setProperty('--menu-zoom', String(menuScale() / scale));
    placeAt(stage, (width - stageWidth * scale) / 2, (height - stageHeight * scale) / 2, scale);
    density = scale * devicePixelRatio;
    for (const picture of [$('Image1'), $('VersionImage')]) showDrawing(picture, pictureSource(kFiles.programIcon));
    showDrawing($('captionIcon'), captionIconSource());
    const opening = $('imgOpening');
    if (opening.dataset.name) opening.srcset = pictureSource(opening.dataset.name);
    for (const dialog of document.querySelectorAll('dialog')) placeDialog(dialog);
    placeMenus();
    keepPictures();
    root.dataset.fitted = `${width}x${height}@${devicePixelRatio}${coarse ? ' touch' : ''}`;
  }
  addEventListener('resize', fit);
  matchMedia('(pointer: coarse)').addEventListener('change', fit);
  // A screen of another density, which no resize may tell of.
  (function fitOnDensityChange() {
    matchMedia(`(resolution: ${devicePixelRatio}dppx)`).addEventListener(
      'change',
      () => {
        fit();
        fitOnDensityChange();
      },
      { once: true },
    );
  })();
  if (window.visualViewport)
    for (const change of ['resize', 'scroll'])
      visualViewport.addEventListener(change, () => document.querySelectorAll('dialog').forEach(placeDialog));
  fit();

  // --- Keeping the site on the device -----------------------------------

  // Keeps the site on the device, for starts without the network, where the
  // browser lets it (not from file:, nor in some private modes); the game
  // never depends on it. Registered once the title shows, so that the first
  // visit's downloads come first.
  function keepOffline() {
    try {
      navigator.serviceWorker.addEventListener('message', (event) => {
        if (event.data && Array.isArray(event.data.kept)) {
          document.body.dataset.kept = event.data.kept.join(' ');
          performance.mark('zentile-kept');
        }
      });
      navigator.serviceWorker.startMessages();
      // A worker that installs keeps the pictures in its install.
      const nameTo = (installing) => installing && installing.postMessage({ keep: pictureFiles(), installing: true });
      navigator.serviceWorker
        .register('zentile-worker.js', { updateViaCache: 'none' })
        .then((registration) => {
          nameTo(registration.installing);
          registration.addEventListener('updatefound', () => nameTo(registration.installing));
        })
        .catch(() => {});
      worker = navigator.serviceWorker.ready;
      keepPictures();
    } catch {
      // No service workers here.
    }
  }

  // Tells the worker which pictures this screen shows, each time they change.
  function keepPictures() {
    const files = pictureFiles();
    if (!worker || files.join(' ') === keptAsked) return;
    keptAsked = files.join(' ');
    worker.then((registration) => registration.active && registration.active.postMessage({ keep: files }));
  }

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
      return busy;
    },
    set ready(value) {
      ready = value;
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

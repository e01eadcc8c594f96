// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

// The game fitted to the screen: the largest crisp scale at which it fits,
// and at that scale the pictures (the density in state.js), the boxes and
// the menus, each placed wholly in view; fitted again whenever the view, the
// pointer or the screen's density changes. The last part: it fits at once,
// before the page first paints, and the parts before it are ready for that.
/* global $, state, kFiles, pictureSource, captionIconSource, showDrawing, keepPictures */
/* exported placeDialog, placeMenus */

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
  state.density = scale * devicePixelRatio;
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

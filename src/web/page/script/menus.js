// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

// The menu bar: opening and closing its menus by mouse, finger and keyboard,
// and a chosen item to the game. Placed by fit.js.
/* global $, call, placeMenus */
/* exported menuBar, closeMenus */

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

const menuBar = $('menubar');
menuBar.addEventListener('click', (event) => {
  const item = event.target.closest('[role=menuitem]');
  if (item) choose(item);
});
// The mouse opens what it passes over, as the desktop's menu bar does; a
// finger does not: a tap's compatibility mouseover would open a title
// that the tap's click then closes again.
menuBar.addEventListener('pointerover', (event) => {
  if (event.pointerType === 'touch') return;
  const item = event.target.closest('[role=menuitem]');
  if (!item || isDisabled(item)) return;
  const holder = item.parentElement;
  // A submenu placed below its menu stays open while the pointer crosses
  // the openers above it on the way down; a click opens another.
  if (holder.classList.contains('sub') && holder.parentElement.querySelector(':scope > .sub.open > .menu.below'))
    return;
  if (holder.classList.contains('sub') || (holder.classList.contains('top') && menuBar.querySelector('.top.open')))
    openMenu(holder, false);
});
menuBar.addEventListener('keydown', menuKey);
// Any pointer, a finger too, pressed outside the menus closes them.
document.addEventListener('pointerdown', (event) => {
  if (!menuBar.contains(event.target)) closeMenus();
});

#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT

"""A random player for the web page: serves the built page on 127.0.0.1,
opens it in headless Chromium and, for a bounded time, sends seeded random
input through the DevTools protocol: mouse clicks and touch taps on the
cells and anywhere in the viewport, keys (arrows, Enter, Space, Escape, Tab,
Alt, F10 and others), walks through the menus by mouse and by touch,
passwords typed into the password box (the game's own, read from the game's
facts file, and wrong ones), answers to the boxes, viewport resizes
(phones, desktops, device scales 1 to 3) and reloads.

It fails on
- a script error or console.error line in the browser, or a file the site
  lacks asked for;
- a press that breaks the move rule: the pressed cell and its orthogonal
  neighbours inside the board each step one state on, from the last state
  back to the first, and nothing else changes; a press that was due and did
  not come (a click, tap or Enter on a shown cell while no box is open), or
  one that came twice or without cause;
- a page that stops answering: a script call that times out, a game entry
  point that stays busy without a box for 15 s, or a reload that does not
  reach the title.

    random_player.py SITE [--facts FILE] [--seconds N] [--seed S]

FILE is the game's facts that the dev build writes
(build-test/tests/zentile-test-facts.json, the default, or ZENTILE_TEST_FACTS).

The seed is printed first; the same seed gives the same choices again (the
page's timers may still fall differently). --seconds and --seed may also come
from ZENTILE_RANDOM_SECONDS and ZENTILE_RANDOM_SEED. Exits 77 (skipped) when
SITE has not been built."""
import argparse
import os
import random
import re
import sys
import time

from selenium.common.exceptions import TimeoutException
from selenium.webdriver.remote.remote_connection import RemoteConnection

import browser
import move_rule
import shared_cases
from browser import Browser
from page_server import PageServer

BUSY_PATIENCE = 15.0  # seconds a game entry point may run without a box
TAP_PATIENCE = 3.0  # seconds a tap's click may take to arrive on a busy machine
ANSWER_PATIENCE = 30.0  # seconds the browser may take over any command: input waits for a hung page

# name: (key, code, Windows key code, text)
KEYS = {
    'ArrowLeft': ('ArrowLeft', 'ArrowLeft', 37, ''),
    'ArrowRight': ('ArrowRight', 'ArrowRight', 39, ''),
    'ArrowUp': ('ArrowUp', 'ArrowUp', 38, ''),
    'ArrowDown': ('ArrowDown', 'ArrowDown', 40, ''),
    'Enter': ('Enter', 'Enter', 13, '\r'),
    'Space': (' ', 'Space', 32, ' '),
    'Escape': ('Escape', 'Escape', 27, ''),
    'Tab': ('Tab', 'Tab', 9, ''),
    'Alt': ('Alt', 'AltLeft', 18, ''),
    'F10': ('F10', 'F10', 121, ''),
    'Home': ('Home', 'Home', 36, ''),
    'End': ('End', 'End', 35, ''),
    'Backspace': ('Backspace', 'Backspace', 8, ''),
    'a': ('a', 'KeyA', 65, 'a'),
}
SHIFT = 8  # the protocol's modifier bit
# Viewports a visitor may have: phones both ways, tablets, desktops; (width, height, device scale, mobile).
VIEWPORTS = [
    (280, 400, 2, True),
    (320, 568, 2, True),
    (390, 844, 3, True),
    (844, 390, 3, True),
    (768, 1024, 2, True),
    (1280, 800, 1, False),
    (1920, 1080, 1, False),
    (420, 560, 1, False),
]

# What the test needs to know of the page at a moment, in one call.
STATE = """
const field = document.getElementById('picField');
const cells = field.hidden ? [] : [...field.querySelectorAll('.cell')].filter((c) => !c.hidden);
const side = cells.length ? cells[0].offsetWidth : 1;
const active = document.activeElement;
return {
  board: cells.map((c) => [Number(c.dataset.index), Math.round(c.offsetTop / side), Math.round(c.offsetLeft / side),
                           Number((/\\bc(\\d)\\b/.exec(c.className) || [0, -1])[1])]),
  stage: document.getElementById('panel1').textContent,
  turn: document.getElementById('panel2').textContent,
  busy: zentilePage.busy,
  box: document.querySelector('dialog.box[open]') ? document.querySelector('dialog.box[open]').id : '',
  menu: !!document.querySelector('#menubar .open'),
  focused: active && active.classList.contains('cell') && !active.hidden ? Number(active.dataset.index) : -1,
  clicks: window.zentileClicks,
  down: window.zentileDown,
  hit: window.zentileHit,
};"""

# Counts the clicks the page receives, and keeps the cell (or -1) that the
# last pointerdown and the last click went to: the browser's own choice of
# target, which for a touch may be a cell beside the point touched.
WATCH = """
window.zentileClicks = 0;
window.zentileDown = window.zentileHit = null;
const cellOf = (event) => {
  const cell = event.target.closest && event.target.closest('#picField .cell');
  return cell && !cell.hidden ? Number(cell.dataset.index) : -1;
};
addEventListener('pointerdown', (event) => { window.zentileDown = cellOf(event); }, true);
addEventListener('click', (event) => { ++window.zentileClicks; window.zentileHit = cellOf(event); }, true);"""

# The rectangle of one of the shown elements that the selector names (the
# arguments[1]-th, counted round), or null.
RECT = """
const shown = [...document.querySelectorAll(arguments[0])].filter((e) => {
  const r = e.getBoundingClientRect();
  return r.width > 0 && r.height > 0;
});
if (!shown.length)
  return null;
const r = shown[arguments[1] % shown.length].getBoundingClientRect();
return [r.x, r.y, r.width, r.height];"""

# The openers on the way to a menu item (the arguments[0]-th, counted round,
# of those the selector arguments[1] names), outermost first, then the item,
# as indexes among the menu items.
MENU_PATH = """
const items = [...document.querySelectorAll(arguments[1])];
const path = [];
for (let item = items[arguments[0] % items.length]; item; ) {
  path.unshift(item);
  const menu = item.parentElement.closest('[role=menu]');
  item = menu ? menu.previousElementSibling : null;
}
return path.map((e) => Array.from(document.querySelectorAll('#menubar [role=menuitem]')).indexOf(e));"""


MENU_ITEM_RECT = """
const r = document.querySelectorAll('#menubar [role=menuitem]')[arguments[0]].getBoundingClientRect();
return r.width > 0 && r.height > 0 ? [r.x, r.y, r.width, r.height] : null;"""


class Failure(Exception):
    pass


def press(states, pressed, colours):
    """The board after a press of cell pressed, by the move rule's oracle:
    {index: (row, column, state)}, the cells in a square grid."""
    size = round(len(states) ** 0.5)
    place = {(r, c): index for index, (r, c, _) in states.items()}
    if sorted(place) != [divmod(k, size) for k in range(size * size)]:
        raise Failure('the cells stand in no square grid: %s' % sorted(place))
    order = [place[divmod(k, size)] for k in range(size * size)]
    after = move_rule.press([states[i][2] for i in order], order.index(pressed), colours)
    return {i: states[i][:2] + (after[k],) for k, i in enumerate(order)}


def turn_of(text):
    found = re.match(r'(\d+)', text)
    return int(found.group(1)) if found else None


class Player:
    def __init__(self, args, rng):
        self.args = args
        self.rng = rng
        self.passwords = list(shared_cases.facts(args.facts)['passwords'].values())
        self.server = PageServer(args.site)
        RemoteConnection.set_timeout(ANSWER_PATIENCE)
        self.browser = Browser()
        self.driver = self.browser.driver
        self.driver.set_script_timeout(10)
        self.driver.set_page_load_timeout(30)
        self.counts = {}
        self.moves = []  # the last moves, told with a failure

    def count(self, what):
        self.counts[what] = self.counts.get(what, 0) + 1

    def cdp(self, command, **parameters):
        return self.driver.execute_cdp_cmd(command, parameters)

    def js(self, script, *args):
        try:
            return self.driver.execute_script(script, *args)
        except TimeoutException as error:
            raise Failure('the page stopped answering a script call') from error

    # --- the page ---------------------------------------------------------

    def open_page(self):
        started = time.monotonic()
        try:
            self.driver.get(self.server.url)
        except TimeoutException as error:
            raise Failure('the page did not load within 30 s') from error
        while self.js("return document.body.dataset.ready !== 'true'"):
            if time.monotonic() - started > 30:
                raise Failure('the page did not reach the title within 30 s')
            time.sleep(0.05)
        self.js(WATCH)
        self.cdp('Emulation.setTouchEmulationEnabled', enabled=True, maxTouchPoints=5)

    def state(self):
        return self.js(STATE)

    def settle(self):
        """Waits until the game has done with the last input or waits on a box."""
        started = time.monotonic()
        while True:
            now = self.state()
            if not now['busy'] or now['box']:
                return now
            if time.monotonic() - started > BUSY_PATIENCE:
                raise Failure('the game stayed busy without a box for %.0f s' % BUSY_PATIENCE)
            time.sleep(0.02)

    def check_console(self):
        errors = browser.script_errors(self.driver)
        if errors:
            raise Failure('console error: ' + '\n'.join(errors))
        if self.server.missing:
            raise Failure('files the site lacks asked for: %s' % ' '.join(self.server.missing))

    # --- input ------------------------------------------------------------

    def point_in(self, rect):
        """A point well inside rect, so that a touch lands on it and not beside it."""
        x, y, w, h = rect
        return x + w * self.rng.uniform(0.25, 0.75), y + h * self.rng.uniform(0.25, 0.75)

    def log(self, text):
        self.moves = self.moves[-11:] + [text]

    def click(self, x, y):
        self.log('click at (%.0f, %.0f)' % (x, y))
        for kind in ('mousePressed', 'mouseReleased'):
            self.cdp('Input.dispatchMouseEvent', type=kind, x=x, y=y, button='left', clickCount=1)
        self.count('clicks')

    def tap(self, x, y):
        self.log('tap at (%.0f, %.0f)' % (x, y))
        clicks = self.state()['clicks']
        self.cdp('Input.dispatchTouchEvent', type='touchStart', touchPoints=[{'x': x, 'y': y}])
        self.cdp('Input.dispatchTouchEvent', type='touchEnd', touchPoints=[])
        self.count('taps')
        # The tap's click follows its touch events, a moment later.
        deadline = time.monotonic() + TAP_PATIENCE
        while self.state()['clicks'] == clicks and time.monotonic() < deadline:
            time.sleep(0.01)

    def point(self, x, y):
        (self.tap if self.rng.random() < 0.4 else self.click)(x, y)

    def key(self, name, modifiers=0):
        key, code, vk, text = KEYS[name]
        self.log('key %s%s' % ('Shift+' if modifiers else '', name))
        down = {
            'type': 'keyDown' if text else 'rawKeyDown',
            'key': key,
            'code': code,
            'windowsVirtualKeyCode': vk,
            'modifiers': modifiers,
        }
        if text:
            down['text'] = text
        self.cdp('Input.dispatchKeyEvent', **down)
        self.cdp(
            'Input.dispatchKeyEvent', type='keyUp', key=key, code=code, windowsVirtualKeyCode=vk, modifiers=modifiers
        )
        self.count('keys')

    def rect(self, selector):
        return self.js(RECT, selector, self.rng.randrange(1000))

    # --- the player's moves -------------------------------------------------

    def walk_menu(self, item=None):
        """Through the menus to an item, by mouse or by touch; now and then it stops on the way."""
        path = self.js(
            MENU_PATH,
            self.rng.randrange(100),
            '#menubar [data-item]' if item is None else '#menubar [data-item="%d"]' % item,
        )
        use = self.tap if self.rng.random() < 0.3 else self.click
        for step, index in enumerate(path):
            if item is None and step and self.rng.random() < 0.1:
                return
            rect = self.js(MENU_ITEM_RECT, index)
            if not rect:
                return  # its menu did not open (a disabled item, or a toggle closed it)
            use(*self.point_in(rect))
        self.count('menu choices')

    def password(self):
        self.walk_menu(item=2)
        if self.settle()['box'] != 'ask':
            return
        text = (
            self.rng.choice(self.passwords)
            if self.rng.random() < 0.6
            else ''.join(
                self.rng.choice('abcdefghijklmnopqrstuvwxyz0123456789 ') for _ in range(self.rng.randrange(0, 9))
            )
        )
        self.log('typed %r' % text)
        self.cdp('Input.insertText', text=text)
        self.count('passwords')
        self.answer_box()

    def answer_box(self):
        choice = self.rng.random()
        if choice < 0.5:
            rect = self.rect('dialog[open] button')
            if rect:
                self.point(*self.point_in(rect))
        else:
            self.key('Enter' if choice < 0.85 else 'Escape')

    def resize(self):
        if self.rng.random() < 0.15:
            self.cdp('Emulation.clearDeviceMetricsOverride')
        else:
            width, height, scale, mobile = self.rng.choice(
                VIEWPORTS
                + [
                    (
                        self.rng.randrange(280, 1600),
                        self.rng.randrange(400, 1200),
                        self.rng.choice([1, 2, 3]),
                        self.rng.random() < 0.5,
                    )
                ]
            )
            self.cdp(
                'Emulation.setDeviceMetricsOverride', width=width, height=height, deviceScaleFactor=scale, mobile=mobile
            )
            self.log('viewport %dx%d at %d%s' % (width, height, scale, ', mobile' if mobile else ''))
        self.count('resizes')

    def reload(self):
        self.log('reload')
        self.open_page()
        self.count('reloads')

    # --- one move and its check ------------------------------------------------

    def act(self):
        before = self.state()
        choice = self.rng.random()
        due = None
        if before['box'] and choice < 0.5:
            self.answer_box()
        elif choice < 0.5:
            # Now and then the cell that has the keyboard, which may wear the focus mark.
            rect = self.rect('#picField .cell:focus' if self.rng.random() < 0.4 else '#picField .cell:not([hidden])')
            if rect and self.rng.random() < 0.9:
                x, y = self.point_in(rect)
            else:
                width, height = self.js('return [innerWidth, innerHeight]')
                x, y = self.rng.uniform(0, width), self.rng.uniform(0, height)
            self.js('window.zentileDown = window.zentileHit = null;')
            self.point(x, y)
            now = self.state()
            if not before['busy'] and not before['box']:
                if now['down'] is not None and now['down'] >= 0 and now['hit'] is None:
                    raise Failure('%s on cell %d brought no click' % (self.moves[-1], now['down']))
                due = now['hit'] if now['hit'] is not None else -1
        elif choice < 0.75:
            name = self.rng.choice(
                ['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown'] * 3
                + ['Enter', 'Space'] * 2
                + sorted(set(KEYS) - {'ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown'})
            )
            if name in ('Enter', 'Space') and not before['busy'] and not before['box']:
                due = before['focused']
            self.key(name, SHIFT if name == 'Tab' and self.rng.random() < 0.3 else 0)
        elif choice < 0.88:
            self.walk_menu()
            due = -2  # a menu choice may start another board
        elif choice < 0.94:
            self.password()
            due = -2
        elif choice < 0.99:
            self.resize()
        else:
            self.reload()
            return
        after = self.settle()
        self.check(before, after, due)

    def check(self, before, after, due):
        if due == -2 or before['stage'] != after['stage'] or not before['board']:
            return  # another board, or none: nothing to compare
        turns = (turn_of(before['turn']), turn_of(after['turn']))
        if None in turns:
            return
        states = {i: (r, c, s) for i, r, c, s in before['board']}
        now = {i: (r, c, s) for i, r, c, s in after['board']}
        if turns[1] == 1 and turns[0] != 1:
            return  # the same stage started afresh (a password, or the start menu after a stop)
        pressed = due is not None and due >= 0 and due in states
        if turns[1] == turns[0]:
            if pressed:
                raise Failure('a press of cell %d was lost: turn %s before and after' % (due, before['turn']))
            if now != states:
                raise Failure(
                    'the board changed without a press:\n  before %s\n  after  %s' % (before['board'], after['board'])
                )
            return
        if turns[1] != turns[0] + 1:
            raise Failure('one move took %d turns (%s -> %s)' % (turns[1] - turns[0], before['turn'], after['turn']))
        if not pressed:
            raise Failure('a cell was pressed without cause (%s -> %s)' % (before['turn'], after['turn']))
        colours = int(before['stage'][2])
        expected = press(states, due, colours)
        if now != expected:
            wrong = [
                'cell %d (row %d, column %d): %s -> %s, the rule gives %s'
                % (i, r + 1, c + 1, states[i][2], now[i][2] if i in now else 'gone', s)
                for i, (r, c, s) in sorted(expected.items())
                if now.get(i) != (r, c, s)
            ]
            raise Failure(
                'the press of cell %d (row %d, column %d) in %s broke the move rule:\n  %s'
                % (due, states[due][0] + 1, states[due][1] + 1, before['stage'], '\n  '.join(wrong))
            )
        self.count('presses checked')

    def play(self, seconds):
        self.open_page()
        end = time.monotonic() + seconds
        actions = 0
        while time.monotonic() < end:
            self.act()
            actions += 1
            if actions % 20 == 0:
                self.check_console()
        self.check_console()
        return actions

    def quit(self):
        try:
            self.browser.quit()
        except Exception:  # a hung page may keep the browser from answering; its profile is gone anyway
            pass
        finally:
            self.server.stop()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('site')
    parser.add_argument('--facts', help="the game's facts file (default: ZENTILE_TEST_FACTS, else the dev build's)")
    parser.add_argument('--seconds', type=float, default=float(os.environ.get('ZENTILE_RANDOM_SECONDS', 60)))
    parser.add_argument('--seed', type=int, default=os.environ.get('ZENTILE_RANDOM_SEED'))
    args = parser.parse_args()
    if not os.path.exists(os.path.join(args.site, 'index.html')):
        print('The page is not built in %s: bash scripts/web.sh --build-only' % args.site)
        return 77
    seed = args.seed if args.seed is not None else random.SystemRandom().randrange(2**32)
    print('web random player: seed %d (replay with --seed %d), %.0f s' % (seed, seed, args.seconds), flush=True)

    player = Player(args, random.Random(seed))
    started = time.monotonic()
    try:
        actions = player.play(args.seconds)
    except Exception as failure:  # a browser command that timed out too: the page stopped answering
        print(
            'web random player: FAILED (seed %d) after %s: %s%s'
            % (
                seed,
                ', '.join('%d %s' % (n, what) for what, n in sorted(player.counts.items())) or 'nothing',
                '' if isinstance(failure, Failure) else 'the browser broke off (%s): ' % type(failure).__name__,
                failure,
            ),
            flush=True,
        )
        print('the last moves:\n  ' + '\n  '.join(player.moves), flush=True)
        return 1
    finally:
        player.quit()
    elapsed = time.monotonic() - started
    print(
        'web random player: passed, seed %d: %d moves in %.0f s: %s'
        % (seed, actions, elapsed, ', '.join('%d %s' % (n, what) for what, n in sorted(player.counts.items()))),
        flush=True,
    )
    return 0


if __name__ == '__main__':
    sys.exit(main())

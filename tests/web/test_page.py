#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT

"""The web page in headless Chromium, served from 127.0.0.1: play to a clear
with the mouse and with the keyboard, passwords, the attract loop, the
version dialog, broken stage files from the server, a page that fails to
load, a host that sends the module under another type, and what a screen
reader is told.

Usage: test_page.py SITE_FOLDER [unittest arguments]. Exits 77 (skipped)
when the folder has not been built."""
import os

from selenium.common.exceptions import TimeoutException
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import screens
import shared_cases
from page_server import endless, reply
from page_test import CLEAR, PASSWORD_PREFIX, PageTest, finest_picture_scale, run_tests
from shared_cases import cell_name, turns


class Play(PageTest):
    def test_clear_by_clicks_then_next_stage(self):
        self.assertTrue(self.title_shown())
        self.assertFalse(self.menu_enabled('mnuStop'))
        # Typed here on purpose, where every other test reads the game's
        # facts: a wrong table of captions or texts would pass those.
        self.choose_captions('ゲーム', 'スタート', '３×３', '2色')
        self.assertEqual(self.status(), ('S321', '1ターン'))
        self.assertEqual(len(self.cells()), 9)
        self.assertFalse(self.menu_enabled('mnuStart'))
        self.assertTrue(self.menu_enabled('mnuStop'))

        clicks = self.solve(2)
        self.assertEqual(self.play_to_clear(2), 'ステージクリア')
        self.assertEqual(self.status()[1], turns(len(clicks) + 1))
        self.answer_box()
        # The password comes over the next stage's board.
        text = self.box_text()
        self.assertRegex(text, '^' + PASSWORD_PREFIX + r'\S+$')
        self.assertEqual(self.status(), ('S322', turns(1)))
        self.answer_box()
        self.assertEqual(len(self.cells()), 9)
        # The keyboard is back on the board after the box.
        self.assertEqual(self.js('return document.activeElement.className').split()[0], 'cell')

    def test_stop_returns_to_the_title(self):
        self.start(7, 2)
        self.assertEqual(len(self.cells()), 49)
        self.choose('mnuStop')
        self.assertTrue(self.title_shown())
        self.assertEqual(self.status(), ('', ''))
        self.assertEqual(len(self.driver.find_elements(By.CSS_SELECTOR, '#picField .cell')), 1)
        self.assertTrue(self.menu_enabled('mnuStart'))

    def test_locked_modes_do_nothing(self):
        self.assertFalse(self.menu_enabled('mnu3_3_3c'))
        self.choose('mnu3_3_3c')
        self.assertTrue(self.title_shown())

    def test_keyboard_play_with_focus_mark(self):
        self.start(3, 2)

        def focused():
            return self.js("return document.activeElement.getAttribute('aria-label')")

        def mark():
            return self.js("return getComputedStyle(document.activeElement, '::after').content")

        self.assertRegex(focused(), '^' + cell_name(1, 1))
        self.assertEqual(mark(), 'none')  # no mark in a game the mouse started
        body = self.driver.switch_to.active_element
        body.send_keys(Keys.ARROW_LEFT)  # the edge holds the focus
        self.assertRegex(focused(), '^' + cell_name(1, 1))
        self.driver.switch_to.active_element.send_keys(Keys.ARROW_RIGHT)
        self.driver.switch_to.active_element.send_keys(Keys.ARROW_DOWN)
        self.assertRegex(focused(), '^' + cell_name(2, 2))
        self.assertNotEqual(mark(), 'none')
        before = [c[3] for c in self.cells()]
        self.driver.switch_to.active_element.send_keys(Keys.SPACE)
        self.settle()
        self.assertEqual(self.status()[1], turns(2))
        self.assertNotEqual([c[3] for c in self.cells()], before)
        self.driver.switch_to.active_element.send_keys(Keys.RETURN)
        self.settle()
        self.assertEqual(self.status()[1], turns(3))
        self.assertEqual([c[3] for c in self.cells()], before)  # two colours: twice is back

        # Played to the clear with the keyboard alone.
        for k in self.solve(2):
            row, column = divmod(k, 3)
            self.js('arguments[0].focus()', self.cells()[k][0])
            self.assertRegex(focused(), '^' + cell_name(row + 1, column + 1))
            self.driver.switch_to.active_element.send_keys(Keys.SPACE)
            self.settle()
        self.assertEqual(self.box_text(), CLEAR)
        self.answer_box(Keys.RETURN)  # the box has the keyboard
        self.assertTrue(self.box_text().startswith(PASSWORD_PREFIX))

    def test_menus_by_keyboard(self):
        # The desktop's keys: Alt, then ゲーム › スタート › ３×３ › 2色.
        self.driver.switch_to.active_element.send_keys(Keys.ALT)
        for key in (Keys.ARROW_DOWN, Keys.ARROW_RIGHT, Keys.ARROW_RIGHT, Keys.RETURN):
            self.driver.switch_to.active_element.send_keys(key)
        self.settle()
        self.assertEqual(self.status(), ('S321', turns(1)))
        self.assertRegex(self.js("return document.activeElement.getAttribute('aria-label')"), '^' + cell_name(1, 1))

    def test_tap_plays_like_a_click(self):
        self.start(3, 2)
        cell = self.cells()[4][0]
        x, y = self.js(
            'const r = arguments[0].getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2]', cell
        )
        self.driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': True, 'maxTouchPoints': 1})
        try:
            for kind, points in (('touchStart', [{'x': x, 'y': y}]), ('touchEnd', [])):
                self.driver.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': kind, 'touchPoints': points})
            self.wait(lambda d: self.status()[1] == turns(2))
        finally:
            self.driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': False})

    # Every state once: grey, red, green, blue and one without a colour.
    EVERY_STATE = b'S341\r\n0#1#2\r\n3#7#0\r\n0#0#0\r\n'

    def every_state_board(self, query=''):
        """The cells of a 4-colour board with every state, as (button, state key)."""
        self.open_page(query)
        self.serve_stages(self.EVERY_STATE)
        self.start_stage(3, 4)
        self.js('document.activeElement.blur()')  # no focus mark in the pictures
        cells = [(c[0], c[3]) for c in self.cells()]
        self.assertEqual([key for _, key in cells], [0, 1, 2, 3, 4, 0, 0, 0, 0])
        return cells

    def test_symbols_look(self):
        """The shape on each state, read from screenshots of the cells against
        the same cells without symbols, as the desktop's symbols test reads
        them, and from the same table of shapes."""
        shapes = {row['state']: row['shape'] for row in shared_cases.load('cell-states.json')['states']}
        plain = [screens.load(cell.screenshot_as_png) for cell, _ in self.every_state_board()]
        seen = {}
        for (cell, key), without in zip(self.every_state_board('?symbols'), plain):
            seen.setdefault(key, set()).add(screens.shape_in(screens.load(cell.screenshot_as_png), without))
        self.assertEqual(seen, {key: {shapes[key if key < 4 else 7]} for key in seen})

    def test_cells_named_for_screen_readers(self):
        self.start(3, 2)
        names = [c[0].get_attribute('aria-label') for c in self.cells()]
        states = [c[3] for c in self.cells()]
        colour = {row['state']: row['name'] for row in shared_cases.load('cell-states.json')['states']}
        self.assertEqual(names, [cell_name(i // 3 + 1, i % 3 + 1) + colour[s] for i, s in enumerate(states)])
        self.assertEqual(self.by_id('StatusBar1').get_attribute('role'), 'status')
        for box in ('box', 'ask', 'frmVersion'):
            label = self.by_id(box).get_attribute('aria-labelledby')
            self.assertEqual(self.by_id(label).get_attribute('textContent'), shared_cases.text('boxTitle'))
        self.assertEqual(self.by_id('menubar').get_attribute('role'), 'menubar')

    def test_cells_named_for_every_colour(self):
        # The only way to tell the states apart without their colours; from
        # the table the desktop's test reads too.
        names = {row['state']: row['name'] for row in shared_cases.load('cell-states.json')['states']}
        self.every_state_board()
        # As loaded, then after clicks that move the colours of the top row on.
        for click in (None, 1, 1, 1):
            if click is not None:
                self.click(self.cells()[click][0])
            expected = [
                cell_name(i // 3 + 1, i % 3 + 1) + names[key if key < 4 else 7]
                for i, (_, _, _, key) in enumerate(self.cells())
            ]
            self.assertEqual([c[0].get_attribute('aria-label') for c in self.cells()], expected)

    def test_held_keys_press_once(self):
        """Keys held down with the keyboard's auto-repeat, from the table the
        desktop's test replays too: arrows move once per repeat, Return and
        Space press once however long they are held."""
        cases = shared_cases.load('held-keys.json')
        self.serve_stages(('%s\r\n' % cases['stage'] + ''.join(row + '\r\n' for row in cases['board'])).encode())
        self.start(7, 2)
        start = [c[3] for c in self.cells()]
        self.assertEqual(self.focused_cell(), 0)
        keys = {
            'Left': ('ArrowLeft', 37),
            'Right': ('ArrowRight', 39),
            'Up': ('ArrowUp', 38),
            'Down': ('ArrowDown', 40),
            'Return': ('Enter', 13),
            'Space': (' ', 32),
        }
        codes = {'Return': 'Enter', 'Space': 'Space'}
        for hold in cases['holds']:
            key, code = keys[hold['key']]
            event = {
                'key': key,
                'code': codes.get(hold['key'], key),
                'windowsVirtualKeyCode': code,
                'nativeVirtualKeyCode': code,
            }
            if hold['key'] in ('Return', 'Space'):
                event['text'] = '\r' if key == 'Enter' else ' '
            for repeat in [False] + [True] * hold['repeats']:
                self.driver.execute_cdp_cmd('Input.dispatchKeyEvent', dict(event, type='keyDown', autoRepeat=repeat))
            self.driver.execute_cdp_cmd('Input.dispatchKeyEvent', dict(event, type='keyUp'))
            self.settle()
            self.assertEqual(
                (self.focused_cell(), self.status()[1]),
                (hold['focus'], turns(hold['turn'])),
                '%(key)s held for %(repeats)d repeats' % hold,
            )
        turned = [1 - s if i in cases['turned'] else s for i, s in enumerate(start)]
        self.assertEqual([c[3] for c in self.cells()], turned)
        self.assertFalse(self.js("return document.getElementById('box').open"))


class Touch(PageTest):
    """A finger on a touch screen: each tap presses once, at once, framed
    cell or not; a long press neither selects nor opens a context menu; a tap
    beside an open menu closes it."""

    def setUp(self):
        super().setUp()
        self.driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': True, 'maxTouchPoints': 1})
        self.js("window.clicks = 0; addEventListener('click', () => ++window.clicks, true);")

    def tearDown(self):
        self.driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': False})
        super().tearDown()

    def centre(self, element):
        return self.js(
            'const r = arguments[0].getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2]', element
        )

    def touch(self, x, y):
        """A finger down and up at (x, y); returns once the page has had the tap's click."""
        clicks = self.js('return window.clicks')
        self.driver.execute_cdp_cmd(
            'Input.dispatchTouchEvent', {'type': 'touchStart', 'touchPoints': [{'x': x, 'y': y}]}
        )
        self.driver.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': 'touchEnd', 'touchPoints': []})
        try:
            self.wait(lambda d: self.js('return window.clicks') > clicks, timeout=2)
        except TimeoutException:
            self.fail('the tap at (%d, %d) gave no click' % (x, y))
        self.settle()

    def key(self, name, code):
        for kind in ('rawKeyDown', 'keyUp'):
            self.driver.execute_cdp_cmd(
                'Input.dispatchKeyEvent', {'type': kind, 'key': name, 'code': name, 'windowsVirtualKeyCode': code}
            )

    def mark_shown(self):
        return self.js("return getComputedStyle(document.activeElement, '::after').content") != 'none'

    def test_first_tap_presses_the_framed_cell(self):
        def return_in_the_password_box():
            self.open_password_box()
            self.by_id('askInput').send_keys(Keys.RETURN)
            self.wait(lambda d: not self.js("return document.getElementById('ask').open"))
            self.settle()

        for name, show_the_frame in (
            ('arrow key', lambda: self.key('ArrowRight', 39)),
            ('Tab', lambda: self.key('Tab', 9)),
            ('Return in the password box', return_in_the_password_box),
        ):
            with self.subTest(name):
                self.start(3, 2)
                show_the_frame()
                framed = self.driver.switch_to.active_element
                self.assertEqual(framed.get_attribute('class').split()[0], 'cell')
                self.assertTrue(self.mark_shown())
                index = int(framed.get_attribute('data-index'))
                before = [c[3] for c in self.cells()]
                self.touch(*self.centre(framed))
                self.assertEqual(self.status()[1], turns(2))
                self.assertNotEqual([c[3] for c in self.cells()][index], before[index])
                self.assertFalse(self.mark_shown())  # a finger hides the mark again
                self.choose('mnuStop')

    def test_quick_taps_each_press_once(self):
        self.start(3, 2)
        centre, corner = self.cells()[4][0], self.cells()[0][0]
        before = [c[3] for c in self.cells()]
        for cell in (centre, centre, corner):
            self.touch(*self.centre(cell))
        self.assertEqual(self.status()[1], turns(4))
        after = [c[3] for c in self.cells()]
        # Twice on the centre is no change there; the corner and its two neighbours flip.
        self.assertEqual([i for i in range(9) if after[i] != before[i]], [0, 1, 3])

    def test_space_right_after_a_tap_presses_once(self):
        # For a moment after a tap the browser holds its button pressed, and a
        # pressed button clicks itself when Space is let go: that must not be
        # a second press.
        self.start(3, 2)
        x, y = self.centre(self.cells()[4][0])
        for kind, points in (('touchStart', [{'x': x, 'y': y}]), ('touchEnd', [])):
            self.driver.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': kind, 'touchPoints': points})
        for kind in ('keyDown', 'keyUp'):
            event = {'type': kind, 'key': ' ', 'code': 'Space', 'windowsVirtualKeyCode': 32}
            self.driver.execute_cdp_cmd('Input.dispatchKeyEvent', dict(event, text=' ') if kind == 'keyDown' else event)
        self.wait(lambda d: self.status()[1] != turns(1))
        self.settle()
        self.assertEqual(self.status()[1], turns(3))

    def test_long_press_on_a_cell_neither_selects_nor_opens_a_menu(self):
        self.start(3, 2)
        cell = self.cells()[4][0]
        self.js(
            "window.menuPrevented = [];"
            "addEventListener('contextmenu', (e) => window.menuPrevented.push(e.defaultPrevented));"
        )
        x, y = self.centre(cell)
        self.driver.execute_cdp_cmd(
            'Input.synthesizeTapGesture',
            {'x': x, 'y': y, 'duration': 1200, 'tapCount': 1, 'gestureSourceType': 'touch'},
        )
        self.assertEqual(self.js('return getSelection().toString()'), '')
        # Headless Chromium opens no menu on a long press; the right button asks for the same one.
        for kind in ('mousePressed', 'mouseReleased'):
            self.driver.execute_cdp_cmd(
                'Input.dispatchMouseEvent', {'type': kind, 'x': x, 'y': y, 'button': 'right', 'clickCount': 1}
            )
        self.assertEqual(self.js('return window.menuPrevented'), [True])

    def test_tap_beside_an_open_menu_closes_it(self):
        for name, target in (('the client area', 'client'), ('the status bar', 'StatusBar1')):
            with self.subTest(name):
                self.touch(*self.centre(self.by_id('mnuGame')))
                self.assertTrue(self.js("return !!document.querySelector('#menubar .open')"))
                x, y = self.js(
                    'const r = document.getElementById(arguments[0]).getBoundingClientRect();'
                    'return [r.right - 4, r.bottom - 4]',
                    target,
                )
                self.touch(x, y)
                self.assertFalse(self.js("return !!document.querySelector('#menubar .open')"))
                self.assertTrue(self.title_shown())


class TitleFont(PageTest):
    def fonts_of(self, selector):
        """The fonts the browser draws the element's text with: [(family, shipped by the page)]."""
        cdp = self.driver.execute_cdp_cmd
        cdp('DOM.enable', {})
        cdp('CSS.enable', {})
        root = cdp('DOM.getDocument', {})['root']['nodeId']
        node = cdp('DOM.querySelector', {'nodeId': root, 'selector': selector})['nodeId']
        return [
            (f['familyName'], f['isCustomFont']) for f in cdp('CSS.getPlatformFontsForNode', {'nodeId': node})['fonts']
        ]

    def test_title_in_the_shipped_font_and_japanese_in_the_visitors_own(self):
        self.js('return document.fonts.ready.then(() => true)')
        self.assertEqual(
            self.js("return [...document.fonts].map((f) => [f.family, f.status])"), [['Zentile Title', 'loaded']]
        )
        for title in ('#lblTitle0', '#lblTitle1'):
            self.assertEqual(self.fonts_of(title), [('Zentile Title', True)], title)
        self.assertFalse(any(shipped for _, shipped in self.fonts_of('#lblTitle2')))
        # Its licence beside it on the server.
        licence = self.js("return fetch('fonts/OFL-1.1.txt').then((r) => r.text())")
        self.assertIn('SIL OPEN FONT LICENSE Version 1.1', licence)


class Passwords(PageTest):
    def test_right_wrong_and_during_a_game(self):
        password = self.next_password()
        self.driver.refresh()  # nothing is saved: the page starts afresh
        self.open_page()
        self.assertTrue(self.title_shown())
        self.assertFalse(self.menu_enabled('mnu3_3_3c'))

        self.ask('not a password')
        self.assertTrue(self.title_shown())
        self.assertFalse(self.js("return document.getElementById('box').open"))

        self.ask(password)
        self.assertEqual(self.status(), ('S322', turns(1)))
        self.assertEqual(len(self.cells()), 9)

        # During a game: the running board gives way to the password's stage.
        self.choose('mnuStop')
        self.start(7, 2)
        self.ask(password)
        self.assertEqual(self.status(), ('S322', turns(1)))
        self.assertEqual(len(self.cells()), 9)
        self.assertEqual(len(self.driver.find_elements(By.CSS_SELECTOR, '#picField .cell')), 9)

    def test_escape_cancels_the_password_box(self):
        self.start(3, 2)
        self.open_password_box()
        self.by_id('askInput').send_keys('wipe', Keys.ESCAPE)
        self.wait(lambda d: not self.js("return document.getElementById('ask').open"))
        self.assertEqual(self.status(), ('S321', turns(1)))
        self.assertIn(1, [c[3] for c in self.cells()])  # not wiped
        self.click(self.cells()[0][0])  # and the page still plays
        self.assertEqual(self.status()[1], turns(2))


class Boxes(PageTest):
    def test_rapid_clicks_during_a_box_change_nothing(self):
        self.start(3, 2)
        self.assertEqual(self.play_to_clear(2), CLEAR)
        cells = [c[0] for c in self.cells()]
        # Whatever reaches the page under the modal box is dropped.
        for _ in range(5):
            for cell in cells:
                self.js('arguments[0].click()', cell)
            self.js("document.querySelector('[data-item=\"1\"]').click()")
        self.answer_box()
        self.assertTrue(self.box_text().startswith(PASSWORD_PREFIX))
        self.answer_box()
        self.assertEqual(self.status(), ('S322', turns(1)))
        self.assertEqual(len(self.cells()), 9)

    def test_escape_answers_a_message_box(self):
        self.start(3, 2)
        self.assertEqual(self.play_to_clear(2), CLEAR)
        self.answer_box(Keys.ESCAPE)
        self.assertTrue(self.box_text().startswith(PASSWORD_PREFIX))
        self.answer_box(Keys.ESCAPE)
        self.assertEqual(self.status(), ('S322', turns(1)))
        self.click(self.cells()[4][0])
        self.assertEqual(self.status()[1], turns(2))

    def test_reload_during_a_game(self):
        self.start(5, 2)
        self.click(self.cells()[0][0])
        self.driver.refresh()
        self.open_page()
        self.assertTrue(self.title_shown())
        self.assertEqual(self.status(), ('', ''))
        self.start(5, 2)
        self.assertEqual(self.status(), ('S521', turns(1)))
        self.assertEqual(len(self.cells()), 25)

    def test_version_dialog_opens_once_and_leaves_the_game_playable(self):
        self.choose('mnuVer')
        self.choose('mnuVer')
        dialogs = self.driver.find_elements(By.CSS_SELECTOR, 'dialog[open]')
        self.assertEqual([d.get_attribute('id') for d in dialogs], ['frmVersion'])
        self.assertRegex(self.by_id('Label4').text, r'^Ver\.\d+\.\d\d$')
        # Modeless: the game goes on beside it.
        self.start(3, 2)
        self.assertEqual(self.status(), ('S321', turns(1)))
        self.by_id('cmdClose').click()
        self.assertEqual(self.driver.find_elements(By.CSS_SELECTOR, 'dialog[open]'), [])


class StageFileFromTheServer(PageTest):
    """The hostile stage files that the desktop's test (tests/reliability/
    tst_hostile.cpp) reads from the same table, here from the server; and the
    server's own ways to fail, which stand for the desktop's file-system rows."""

    S321 = b'S321\r\n1#0#0\r\n0#1#0\r\n0#0#1\r\n'
    UNREADABLE = ['Zentile.dat', 'S321', shared_cases.text('stageFileUnreadable')]

    def rows(self):
        """(name, answer, board size, colours, the board or None, what the message names)"""
        rows = []
        for row in shared_cases.load('hostile-stage-files.json')['rows']:
            if row['file'] is None:
                answer = reply(404, b'<html>not found</html>', 'text/html')
            else:
                answer = reply(200, shared_cases.stage_file(row['file']))
            board = row['board'] and [int(v) for v in row['board'].replace('/', ' ').split()]
            rows.append((row['name'], answer, row['size'], row['colours'], board, row['mentions']))
        return rows + [
            ('server error', reply(500), 3, 2, None, self.UNREADABLE),
            ('HTML page with 200', reply(200, b'<!DOCTYPE html><p>S321', 'text/html'), 3, 2, None, self.UNREADABLE),
            ('body cut short', reply(200, self.S321, length=len(self.S321) + 5000), 3, 2, None, self.UNREADABLE),
            ('oversized body', reply(200, b'/' * (2 << 20)), 3, 2, None, self.UNREADABLE),
            ('endless body', endless(), 3, 2, None, self.UNREADABLE),
            (
                '100 KB number',
                reply(200, b'S321\r\n0#1#' + b'7' * 100000),
                3,
                2,
                None,
                [
                    'S321',
                    shared_cases.text('stageLineLabel') + '2',
                    shared_cases.text('stageValueBefore') + '7777777777',
                ],
            ),
        ]

    def test_hostile_files(self):
        for name, answer, size, colours, board, mentions in self.rows():
            with self.subTest(name):
                self.server.answer('/Zentile.dat', answer)
                self.start_stage(size, colours)
                if board is None:
                    text = self.box_text(timeout=30)
                    for part in mentions:
                        self.assertIn(part, text)
                    self.assertIn(shared_cases.text('backToTitle'), text)
                    self.answer_box()
                    self.assertTrue(self.title_shown())
                    self.assertTrue(self.menu_enabled('mnuStart'))
                else:
                    # A state without a colour shows as the one colour they share.
                    self.assertEqual([c[3] for c in self.cells()], [v if 0 <= v <= 3 else 4 for v in board])
                    self.choose('mnuStop')
                # Each start fetches the file anew: the shipped one plays again.
                self.server.forget()
                self.start(3, 2)
                self.assertEqual(self.status(), ('S321', turns(1)))
                self.assertEqual(len(self.cells()), 9)
                self.choose('mnuStop')

    def test_edited_file_takes_effect_at_the_next_start(self):
        self.server.answer('/Zentile.dat', reply(200, self.S321))
        self.start(3, 2)
        self.assertEqual([c[3] for c in self.cells()], [1, 0, 0, 0, 1, 0, 0, 0, 1])
        self.choose('mnuStop')
        self.server.answer('/Zentile.dat', reply(200, b'S321\r\n0#0#0\r\n0#1#0\r\n0#0#0\r\n'))
        self.start(3, 2)
        self.assertEqual([c[3] for c in self.cells()], [0, 0, 0, 0, 1, 0, 0, 0, 0])


class FailedLoad(PageTest):
    def setUp(self):
        self.server.forget()

    def test_browser_that_cannot_run_the_module_shows_one_line(self):
        for case, source in (
            ('no WebAssembly', 'delete globalThis.WebAssembly;'),
            ('module refused', "WebAssembly.compile = () => Promise.reject(new WebAssembly.CompileError('refused'));"),
        ):
            with self.subTest(case), self.before_the_page(source):
                self.driver.get(self.server.url)
                self.wait(lambda d: self.by_id('loadError').is_displayed())
                self.assertFalse(self.by_id('window').is_displayed())
                self.assertIn(shared_cases.text('loadError'), self.by_id('loadError').text)
        self.driver.get_log('browser')  # the module's own abort is logged as an error


class LooksLikeTheDesktop(PageTest):
    """The title screen, the S321 board, the version dialog and the boxes
    beside the real-window test's screenshots of the same states."""

    def shoot(self, name):
        shot = screens.load(self.by_id('window').screenshot_as_png)
        folder = os.environ.get('ZENTILE_SCREENSHOTS')
        if folder:
            os.makedirs(folder, exist_ok=True)
            shot.save(os.path.join(folder, 'page-' + name))
            desktop = self.desktop(name)
            if desktop:
                screens.side_by_side(desktop, shot).save(os.path.join(folder, 'desktop-and-page-' + name))
        return shot

    def desktop(self, name):
        path = os.path.join(os.environ.get('ZENTILE_DESKTOP_SCREENSHOTS', ''), name)
        return screens.load(path) if os.path.exists(path) else None

    def compare_frames(self, desktop, page):
        """Same width, the client area the same size, menu and status bars
        within a few pixels; returns the client's top in each."""
        self.assertEqual(page.width, desktop.width)
        desktop_rows, page_rows = screens.client_rows(desktop), screens.client_rows(page)
        self.assertEqual(page_rows[1] - page_rows[0], desktop_rows[1] - desktop_rows[0])
        self.assertLessEqual(abs(page_rows[0] - desktop_rows[0]), 4, 'menu bar height')
        self.assertLessEqual(
            abs((page.height - page_rows[1]) - (desktop.height - desktop_rows[1])), 4, 'status bar height'
        )
        return desktop_rows[0], page_rows[0]

    def test_title_and_board(self):
        title = self.shoot('1-title.png')
        self.start(3, 2)
        board = self.shoot('2-board-S321.png')
        desktop_title, desktop_board = self.desktop('1-title.png'), self.desktop('2-board-S321.png')
        # Missing pictures fail: a comparison that quietly skips guards nothing.
        self.assertTrue(
            desktop_title and desktop_board,
            'no desktop screenshots in ZENTILE_DESKTOP_SCREENSHOTS: ctest runs tst_realwindow first',
        )

        d, p = self.compare_frames(desktop_title, title)

        def zen(top):
            return (8, top + 8, 225, top + 73)

        self.assertGreater(screens.red_pixels(title, zen(p)), 100)
        self.assertGreater(screens.red_pixels(desktop_title, zen(d)), 100)

        def emblem(top):
            return (91, top + 136, 139, top + 184)

        self.assertLess(screens.mean_difference(desktop_title, title, emblem(d), emblem(p)), 8)

        d, p = self.compare_frames(desktop_board, board)
        for i in range(9):
            cell = self.cell_size()
            x, y = (i % 3) * cell + cell // 2, (i // 3) * cell + cell // 2
            with self.subTest(cell=i):
                self.assertEqual(
                    screens.state_of(board.getpixel((x, p + y))), screens.state_of(desktop_board.getpixel((x, d + y)))
                )
                self.assertNotEqual(screens.state_of(board.getpixel((x, p + y))), -1)
                # The bevel: light top-left edge, dark bottom-right edge, as on the desktop.
                for dx, dy in ((1, -15), (-15, 1), (15, 0), (0, 15)):
                    self.assertLessEqual(
                        abs(
                            sum(board.getpixel((x + dx, p + y + dy)))
                            - sum(desktop_board.getpixel((x + dx, d + y + dy)))
                        ),
                        3 * 64,
                    )
        for x, y in ((150, 50), (50, 150)):
            self.assertTrue(screens.near(board.getpixel((x, p + y)), screens.LAVENDER))

    def test_version_dialog_and_boxes(self):
        """The version dialog as the desktop draws it, place by place and
        colour by colour, and the boxes in the window's own face and ink."""
        desktop_version, desktop_box = self.desktop('3-version.png'), self.desktop('5-box-2.png')
        self.assertTrue(desktop_version and desktop_box, 'no desktop screenshots: tst_realwindow makes them')
        self.choose('mnuVer')
        version = screens.load(self.by_id('versionBody').screenshot_as_png)
        self.by_id('cmdClose').click()
        self.assertEqual(version.size, desktop_version.size)

        def blue(c):
            return c[2] > 180 and c[0] < 100 and c[1] < 100

        def red(c):
            return c[0] > 180 and c[1] < 100 and c[2] < 100

        def dark(c):
            return sum(c) < 240

        for box, ink, least in (
            ((96, 72, 329, 89), blue, 30),
            ((96, 88, 265, 105), blue, 30),
            ((16, 16, 145, 33), dark, 30),
            ((16, 136, 217, 161), dark, 60),
        ):
            with self.subTest(box=box):
                for name, shot in (('desktop', desktop_version), ('page', version)):
                    self.assertGreater(screens.count(shot, box, ink), least, name)
                    self.assertEqual(screens.count(shot, box, red), 0, name)
        for x in (20, 240, 340):
            # The etched rule: a shadow line over a light one, on the face.
            above, shadow, light = (sum(version.getpixel((x, y))) for y in (126, 127, 128))
            self.assertTrue(shadow < above - 60 and light > shadow + 60, (x, above, shadow, light))
        face = desktop_version.getpixel((200, 40))
        self.assertTrue(screens.near(version.getpixel((200, 40)), face), 'the dialog\'s face')

        # The boxes on the window's face, their text in black, the password's field white.
        self.assertTrue(screens.near(desktop_box.getpixel((155, 83)), face), "the desktop's menu bar on the face")
        self.start(3, 2)
        self.play_to_clear(2)
        self.answer_box()
        self.box_text()
        self.assertIn(PASSWORD_PREFIX, self.by_id('boxText').text)
        message = screens.load(self.by_id('box').screenshot_as_png)
        text = self.rect_in(self.by_id('box'), self.by_id('boxText'))
        self.answer_box()
        self.open_password_box()
        ask = screens.load(self.by_id('ask').screenshot_as_png)
        field = self.rect_in(self.by_id('ask'), self.by_id('askInput'))
        self.by_id('askInput').send_keys(Keys.ESCAPE)
        self.wait(lambda d: not self.js("return document.getElementById('ask').open"))
        for name, shot in (('message box', message), ('password box', ask)):
            with self.subTest(name):
                self.assertTrue(screens.near(shot.getpixel((4, shot.height - 4)), face), name + "'s face")
        self.assertGreater(screens.count(message, text, lambda c: sum(c) < 120), 30, 'black text')
        middle = ((field[0] + field[2]) // 2, (field[1] + field[3]) // 2)
        self.assertEqual(ask.getpixel(middle), (255, 255, 255), 'the field')

    def rect_in(self, outer, inner):
        """inner's box in the screenshot of outer, in whole pixels."""
        return [
            round(v)
            for v in self.js(
                'const o = arguments[0].getBoundingClientRect(), i = arguments[1].getBoundingClientRect();'
                'return [i.left - o.left, i.top - o.top, i.right - o.left, i.bottom - o.top];',
                outer,
                inner,
            )
        ]

    def test_symbols_match_the_desktop(self):
        # The real-window test's stage of every state and a stray one (7).
        self.server.answer('/Zentile.dat', reply(200, b'S321\r\n0#1#2\r\n3#7#0\r\n1#2#3\r\n'))
        self.open_page('?symbols')
        self.start(3, 2)
        page = self.shoot('4-symbols.png')
        desktop = self.desktop('4-symbols.png')
        self.assertIsNotNone(desktop, 'no desktop screenshots: tst_realwindow makes them')
        d, p = self.compare_frames(desktop, page)
        cell = self.cell_size()
        for i in range(9):

            def box(top):
                return ((i % 3) * cell, top + (i // 3) * cell, (i % 3 + 1) * cell, top + (i // 3 + 1) * cell)

            with self.subTest(cell=i):
                ours, theirs = screens.symbol_mask(page.crop(box(p))), screens.symbol_mask(desktop.crop(box(d)))
                self.assertEqual(bool(ours), bool(theirs), 'a shape on one side only')
                if ours:
                    self.assertTrue(screens.within_a_pixel(ours, theirs), 'shapes differ by more than a pixel')


class HighDensityScreen(PageTest):
    """Two device pixels per pixel: the game at a scale where each of its
    pixels covers whole device pixels, the pictures drawn for the density."""

    scale = 2

    def game_scale(self):
        return self.js(
            "const game = document.getElementById('window');"
            "return game.getBoundingClientRect().width / game.offsetWidth"
        )

    def drawn_for(self, picture):
        """The scale of the picture's file: 1 for name.ext, N for name@Nx.ext."""
        name = picture.get_attribute('currentSrc').rsplit('/', 1)[1]
        return int(name.split('@')[1].split('x')[0]) if '@' in name else 1

    def test_pictures_drawn_for_the_density(self):
        density = self.game_scale() * 2
        self.assertGreaterEqual(self.drawn_for(self.by_id('Image1')), density)
        self.js("zentilePage.setVisible(1, true); zentilePage.showOpeningPicture(3)")
        picture = self.by_id('imgOpening')
        self.wait(lambda d: self.js('return arguments[0].complete && arguments[0].naturalWidth', picture) > 0)
        # Chromium decodes WebP: the lighter copy, the file the page names for the picture.
        self.assertRegex(picture.get_attribute('currentSrc'), r'/art/opening3@\dx\.webp$')
        self.assertEqual(
            picture.get_attribute('currentSrc'),
            self.server.url + self.js("return zentilePage.pictureFile('art/opening3.jpg')"),
        )
        self.assertGreaterEqual(self.drawn_for(picture), density)
        # The picture keeps its size in game pixels, whichever file is drawn.
        self.assertEqual(self.js('return [arguments[0].offsetWidth, arguments[0].offsetHeight]', picture), [225, 225])

    def test_large_viewport_scales_by_crisp_steps(self):
        # Half steps count: the default window holds the game at one and a half.
        self.assertEqual(self.game_scale(), 1.5)
        self.driver.set_window_size(1000, 1000)
        try:
            self.open_page()
            step = self.game_scale()
            # Every game pixel on whole device pixels: steps of a half at two per pixel.
            self.assertAlmostEqual(step * 2, round(step * 2), places=3)
            self.assertGreaterEqual(step, 2)
            self.assertGreaterEqual(self.drawn_for(self.by_id('Image1')), min(step * 2, finest_picture_scale()))
        finally:
            self.driver.set_window_size(420, 560)


class PictureFormat(PageTest):
    """The opening pictures in the lightest format the browser decodes, JPEG
    otherwise, and never a file of the other format asked for."""

    disabled = []  # the image types the browser does not decode, from its first page on

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.driver.execute_cdp_cmd('Emulation.setDisabledImageTypes', {'imageTypes': cls.disabled})

    def art_asked(self):
        """The files under art/ the page has asked for, each once, in order. (With
        the service worker bypassed, Chromium asks again for a prepared picture
        when it is shown.)"""
        return self.js(
            "return [...new Set(performance.getEntriesByType('resource').map((e) => e.name)"
            ".filter((n) => n.includes('/art/')).map((n) => n.split('/art/')[1]))]"
        )

    def test_opening_pictures_in_the_lightest_format_decoded(self):
        extension = '.jpg' if 'webp' in self.disabled else '.webp'
        picture = self.by_id('imgOpening')
        shown = []
        # As the attract loop does: each picture prepared a tick before it is shown.
        for index in (0, 1):
            self.js('zentilePage.prepareOpeningPicture(arguments[0])', index)
            self.wait(lambda d: any(n.startswith('opening%d' % index) for n in self.art_asked()))
            self.js('zentilePage.setVisible(1, true); zentilePage.showOpeningPicture(arguments[0])', index)
            self.wait(
                lambda d: self.js('return arguments[0].complete && arguments[0].naturalWidth', picture) > 0
                and 'opening%d' % index in picture.get_attribute('currentSrc')
            )
            shown.append(picture.get_attribute('currentSrc').rsplit('/', 1)[1])
        self.assertEqual(shown, ['opening0' + extension, 'opening1' + extension])
        self.assertEqual([n for n in self.art_asked() if n.startswith('opening')], shown)
        self.assertEqual(self.js("return zentilePage.pictureFile('art/opening5.jpg')"), 'art/opening5' + extension)
        # The program icon stays PNG: a few hundred bytes in any format.
        self.assertEqual(self.js("return zentilePage.pictureFile('art/zentile.png')"), 'art/zentile.png')


class PictureFormatWithoutWebp(PictureFormat):
    """A browser that decodes no WebP. Told before its first page: it keeps
    a picture it has decoded once, the page's test of the format too."""

    disabled = ['webp']


class AttractLoop(PageTest):
    def test_title_moves_on_to_a_tutorial_picture(self):
        # The real timings: seven seconds of title, then a picture every five.
        picture = self.by_id('imgOpening')
        self.wait(lambda d: self.by_id('fraOpening').is_displayed(), timeout=12)
        self.assertFalse(self.by_id('fraTitle').is_displayed())
        self.wait(
            lambda d: picture.is_displayed()
            and self.js('return arguments[0].complete && arguments[0].naturalWidth > 0', picture),
            timeout=8,
        )
        self.assertIn('opening0', picture.get_attribute('currentSrc'))
        # The next tick, the next picture.
        self.wait(lambda d: 'opening1' in picture.get_attribute('currentSrc'), timeout=12)
        self.assertFalse(self.by_id('fraTitle').is_displayed())
        # A click on the picture goes back to the title, and the page takes
        # everything after it: the ticks (the next slideshow opens on the
        # clicked picture, as on the desktop), a menu choice, clicks and keys.
        picture.click()
        self.assertTrue(self.title_shown())

        def shown(d):
            return self.js(
                "const p = document.getElementById('imgOpening');"
                "return !document.getElementById('fraOpening').hidden && !p.hidden"
                " && p.currentSrc.split('/').pop()"
            )

        self.wait(lambda d: shown(d) == 'opening1.webp', timeout=15)
        self.wait(lambda d: shown(d) == 'opening0.webp', timeout=12)
        self.start(3, 2)
        self.assertEqual(self.status(), ('S321', turns(1)))
        self.click(self.cells()[4][0])
        self.assertEqual(self.status()[1], turns(2))
        self.driver.switch_to.active_element.send_keys(Keys.ARROW_RIGHT)
        self.driver.switch_to.active_element.send_keys(Keys.SPACE)
        self.settle()
        self.assertEqual(self.status()[1], turns(3))
        self.assertRegex(self.js("return document.activeElement.getAttribute('aria-label')"), '^' + cell_name(2, 3))


if __name__ == '__main__':
    run_tests(__doc__)

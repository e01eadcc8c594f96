#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT

"""The page in one browser engine, the same cases in each: Chromium, Firefox
ESR and WebKitGTK (tests/web/engines.py). Where engines can differ: a stage
cleared by clicks, by keys and by taps; passwords and the message and
password boxes; the attract loop; the version dialog; the names and roles a
screen reader is given; the fit to desktop and phone screens, also on a
display of two device pixels per pixel; play offline after one visit. The
cases drive the page with the page tests' helpers (page_test.py), many of
them the very same tests as test_page.py's and test_fit.py's. What an engine cannot do
here is printed as the test goes and again at the end.

Usage: test_engines.py SITE_FOLDER ENGINE [unittest arguments], ENGINE one
of chromium, firefox, webkit (WebKitGTK needs an X display). Exits 77
(skipped) when the folder has not been built; an engine that does not start
is a failure."""
import re
import sys

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import engines
import page_test
import shared_cases
import test_fit
import test_offline
import test_page
from page_server import PageServer, reply
from page_test import CLEAR, PASSWORD_PREFIX, PageTest
from shared_cases import cell_name, text, turns
from screens import load, off_colours

# What the look draws in flat colours where the page is drawn sharp, as
# rectangles of the view, each with the colours that may show in it: each
# shown cell (its face and bevel), a band across the top of the frame and
# of each open box (the edge and the caption), the version dialog's rule and
# the top of each open menu (its edge and face).
FLAT_COLOURS = """
const probe = document.body.appendChild(document.createElement('div'));
const resolved = (value) => { probe.style.color = value; return getComputedStyle(probe).color; };
const rect = (e) => { const r = e.getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom]; };
const style = (e, property) => getComputedStyle(e).getPropertyValue(property);
const scale = parseFloat(style(document.documentElement, '--scale'));
const bevel = ['--light', '--dark', '--shadow'].map((name) => resolved(style(document.documentElement, name)));
const regions = [];
for (const cell of document.querySelectorAll('#picField .cell:not([hidden])'))
  regions.push(['the board', rect(cell), [style(cell, 'background-color'), ...bevel]]);
const stage = document.getElementById('stage'), caption = document.getElementById('frameCaption');
if (stage.classList.contains('framed')) {
  const [left, top, right] = rect(stage);
  regions.push(['the caption', [left, top, right, rect(caption)[1] + 2 * scale],
                [style(stage, 'border-top-color'), style(caption, 'background-color')]]);
}
for (const dialog of document.querySelectorAll('dialog[open]')) {
  const [left, top, right] = rect(dialog);
  const zoom = (right - left) / dialog.offsetWidth;
  const title = dialog.querySelector('.caption');
  const what = dialog.id === 'frmVersion' ? 'the version dialog' : 'the box';
  regions.push([what, [left, top, right, top + 3 * zoom],
                [style(dialog, 'border-top-color'), style(title, 'background-color')]]);
  const rule = dialog.querySelector('#rule');
  if (rule) regions.push([what, rect(rule), [style(rule, 'border-top-color'), style(rule, 'border-bottom-color')]]);
}
for (const menu of document.querySelectorAll('#menubar .open > .menu')) {
  const [left, top, right] = rect(menu);
  const zoom = (right - left) / menu.offsetWidth;
  regions.push(['the menu', [left, top, right, top + 2 * zoom],
                [style(menu, 'border-top-color'), style(menu, 'background-color')]]);
}
probe.remove();
return regions;
"""

ENGINE_NAME = None
ENGINE = None
CANNOT = {}  # what the engine could not do -> (why, [for which checks])


def setUpModule():
    global ENGINE
    ENGINE = engines.start(ENGINE_NAME)
    print('\n%s: %s' % (ENGINE_NAME, ENGINE.version), file=sys.stderr)


def tearDownModule():
    version = ENGINE.version
    ENGINE.quit()
    print('\n%s (%s) cannot do here:' % (ENGINE_NAME, version), file=sys.stderr)
    for what, (why, doing) in CANNOT.items():
        print('  - %s, for %s: %s' % (what, '; '.join(doing), why), file=sys.stderr)
    if not CANNOT:
        print('  - nothing these tests ask', file=sys.stderr)


class EngineTest(PageTest):
    """The Chromium tests' helpers, in the engine under test; each test
    starts on the title screen in the default view."""

    @classmethod
    def setUpClass(cls):
        cls.server = PageServer(page_test.SITE)
        cls.engine = ENGINE
        cls.driver = ENGINE.driver

    @classmethod
    def tearDownClass(cls):
        # Off the page first: a server that stops under it would cut a download short.
        cls.engine.open('about:blank')
        cls.server.stop()

    def setUp(self):
        self.server.forget()
        self.engine.reset_view()
        self.open_page()

    def tearDown(self):
        # The page never shows a script error, whatever the test did.
        self.can(engines.EARLY_ERRORS, 'the check for script errors')
        self.assertNoErrors(self.engine.console_errors())

    def open_page(self, query=''):
        self.engine.open(self.server.url + query)
        self.wait(lambda d: self.js("return !!document.body && document.body.dataset.ready === 'true'"), timeout=30)

    def before_the_page(self, source):
        return self.engine.before_page(source)

    def note(self, what, doing, why):
        """Says once that the engine cannot do what, for doing."""
        if doing not in CANNOT.setdefault(what, (why, []))[1]:
            CANNOT[what][1].append(doing)
            print('\n  %s cannot do %s here, for %s: %s' % (ENGINE_NAME, what, doing, why), file=sys.stderr)

    def can(self, what, doing):
        """Whether the engine can do what; if not, says so for doing."""
        why = self.engine.cannot_do(what)
        if why:
            self.note(what, doing, why)
        return not why

    def need(self, what, doing):
        if not self.can(what, doing):
            self.skipTest('%s cannot do %s: %s' % (ENGINE_NAME, what, self.engine.cannot_do(what)))

    def centre(self, element):
        return self.js(
            'const r = arguments[0].getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2]', element
        )

    def focused_name(self):
        return self.js("return document.activeElement.getAttribute('aria-label')")


class Play(EngineTest):
    test_clear_by_clicks_then_next_stage = test_page.Play.test_clear_by_clicks_then_next_stage
    test_menus_by_keyboard = test_page.Play.test_menus_by_keyboard

    def test_clear_by_keys(self):
        """Arrow keys walk the focus to each cell the solution presses, with
        Space or Return; the boxes take Return and Escape."""
        self.start(3, 2)

        def marked():
            return self.js("return getComputedStyle(document.activeElement, '::after').content") != 'none'

        focus = self.can(engines.WINDOW_FOCUS, 'the focus mark and Return on the box\'s OK')
        self.assertRegex(self.focused_name(), '^' + cell_name(1, 1))
        self.assertFalse(marked())  # none in a game the mouse started
        self.driver.switch_to.active_element.send_keys(Keys.ARROW_UP)  # the edge holds the focus
        self.assertRegex(self.focused_name(), '^' + cell_name(1, 1))
        if focus:
            self.assertTrue(marked())
        clicks = self.solve(2)
        at = 0
        for turn, k in enumerate(clicks, start=1):
            (row, column), (from_row, from_column) = divmod(k, 3), divmod(at, 3)
            steps = (Keys.ARROW_DOWN if row > from_row else Keys.ARROW_UP) * abs(row - from_row) + (
                Keys.ARROW_RIGHT if column > from_column else Keys.ARROW_LEFT
            ) * abs(column - from_column)
            for key in steps:
                self.driver.switch_to.active_element.send_keys(key)
            self.assertRegex(self.focused_name(), '^' + cell_name(row + 1, column + 1))
            self.driver.switch_to.active_element.send_keys(Keys.SPACE if turn % 2 else Keys.RETURN)
            self.settle()
            at = k
        self.assertEqual(self.box_text(), CLEAR)
        self.assertEqual(self.status()[1], turns(len(clicks) + 1))
        # Return presses the box's OK, which has the focus.
        self.answer_box(Keys.RETURN if focus else Keys.ESCAPE)
        self.assertTrue(self.box_text().startswith(PASSWORD_PREFIX))
        self.answer_box(Keys.ESCAPE)
        self.assertEqual(self.status(), ('S322', turns(1)))
        self.assertRegex(self.focused_name(), '^' + cell_name(1, 1))

    def test_clear_by_taps(self):
        """Each tap presses its cell once; the boxes' buttons take taps too."""
        self.need(engines.TOUCH, 'a stage cleared by taps')
        self.start(3, 2)
        clicks = self.solve(2)
        for turn, k in enumerate(clicks, start=2):
            self.engine.tap(*self.centre(self.cells()[k][0]))
            self.settle()
            self.assertEqual(self.status()[1], turns(turn))
        self.assertEqual(self.box_text(), CLEAR)
        for _ in range(2):
            count = self.box_count()
            self.engine.tap(*self.centre(self.driver.find_element(By.CSS_SELECTOR, '#box button')))
            self.wait(lambda d: self.box_count() != count or not self.js("return document.getElementById('box').open"))
            self.settle()
        self.assertEqual(self.status(), ('S322', turns(1)))
        self.assertFalse(self.js("return document.getElementById('box').open"))


class MenuTitles(EngineTest):
    def test_titles_by_the_mouse_as_on_the_desktop_and_by_one_tap(self):
        """With a menu open, the mouse over another title opens that one
        and a click on the open title closes it, as the desktop's menu bar
        does; a click on another title passes over it first, so it closes
        too. A tap on another title opens that menu, a tap on the open one
        closes it."""

        def open_titles():
            return self.js(
                "return [...document.querySelectorAll('#menubar .top.open > [role=menuitem]')].map((e) => e.id)"
            )

        game, help = self.by_id('mnuGame'), self.by_id('mnuHelp')
        mouse = [
            ('a click on a title', lambda: game.click(), ['mnuGame']),
            ('the mouse over another title', lambda: self.engine.hover(*self.centre(help)), ['mnuHelp']),
            ('a click on the open title', lambda: help.click(), []),
            ('the mouse over a title with none open', lambda: self.engine.hover(*self.centre(game)), []),
            ('a click on a title again', lambda: game.click(), ['mnuGame']),
            ('a click on another title', lambda: help.click(), []),
        ]
        touch = [
            ('a tap on a title', game, ['mnuGame']),
            ('a tap on another title', help, ['mnuHelp']),
            ('a tap on the open title', help, []),
        ]
        for name, act, expected in mouse:
            with self.subTest(name):
                act()
                self.assertEqual(open_titles(), expected)
        if self.can(engines.TOUCH, 'menu titles by taps'):
            for name, title, expected in touch:
                with self.subTest(name):
                    self.engine.tap(*self.centre(title))
                    self.assertEqual(open_titles(), expected)


class Boxes(EngineTest):
    def password_box(self):
        """Opens the password box; its field, empty and with the keyboard."""
        self.open_password_box()
        self.assertEqual(
            (self.by_id('askTitle').text, self.by_id('askPrompt').text), (text('boxTitle'), text('passwordPrompt'))
        )
        self.assertEqual(self.js('return document.activeElement.id'), 'askInput')
        field = self.by_id('askInput')
        self.assertEqual(field.get_attribute('value'), '')
        return field

    def test_password_box_answers(self):
        """A right or wrong password, given by OK or Return or taken back by
        Cancel or Escape, from the title and during a game."""
        s322, s341 = shared_cases.password_for('S322'), shared_cases.password_for('S341')

        def ok():
            return self.by_id('ask').find_element(By.CSS_SELECTOR, 'button[value=ok]').click()

        def cancel():
            return self.by_id('ask').find_element(By.CSS_SELECTOR, 'button[value=cancel]').click()

        rows = [
            ('wrong, by OK', 'not a password', ok, None),
            ('right, cancelled', s322, cancel, None),
            ('right, by Escape', s322, lambda: self.driver.switch_to.active_element.send_keys(Keys.ESCAPE), None),
            ('right, by Return', s322, lambda: self.driver.switch_to.active_element.send_keys(Keys.RETURN), 'S322'),
            ('wrong during a game', 'not a password', ok, 'S322'),
            ('a locked mode during a game, by OK', s341, ok, 'S341'),
        ]
        for name, typed, answer, stage in rows:
            with self.subTest(name):
                self.password_box().send_keys(typed)
                answer()
                self.wait(lambda d: not self.js("return document.getElementById('ask').open"))
                self.settle()
                self.assertFalse(self.js("return document.getElementById('box').open"), 'no message after a password')
                if stage is None:
                    self.assertTrue(self.title_shown())
                else:
                    self.assertEqual(self.status(), (stage, turns(1)))
                    self.assertEqual(len(self.cells()), 9)

    def test_message_box_names_the_fault_and_its_ok_returns_to_the_title(self):
        self.server.answer('/Zentile.dat', reply(500))
        self.start(3, 2)
        message = self.box_text(timeout=30)
        for part in ('Zentile.dat', 'S321', text('stageFileUnreadable'), text('backToTitle')):
            self.assertIn(part, message)
        self.assertEqual(self.by_id('boxTitle').text, text('boxTitle'))
        self.assertEqual(self.js('return document.activeElement.textContent'), text('ok'))
        self.answer_box()
        self.assertTrue(self.title_shown())
        self.assertTrue(self.menu_enabled('mnuStart'))


class AttractLoop(EngineTest):
    def test_title_moves_on_to_the_pictures_and_a_click_comes_back(self):
        # The real timings: seven seconds of title, then a picture every five.
        def shown(d):
            return self.js(
                "const p = document.getElementById('imgOpening');"
                "return !document.getElementById('fraOpening').hidden && !p.hidden && p.complete"
                " && p.naturalWidth > 0 && p.currentSrc.split('/').pop()"
            )

        picture = re.compile(r'opening(\d)(@\d+x)?\.(jpg|webp)$')
        self.wait(lambda d: picture.match(shown(d) or ''), timeout=20)
        self.assertEqual(picture.match(shown(None)).group(1), '0')
        # In the format and at the scale the page picked for this engine and screen.
        self.assertEqual(shown(None), self.js("return zentilePage.pictureFile('art/opening0.jpg')").split('/').pop())
        self.assertFalse(self.by_id('fraTitle').is_displayed())
        self.by_id('imgOpening').click()
        self.assertTrue(self.title_shown())
        self.start(3, 2)
        self.assertEqual(self.status(), ('S321', turns(1)))
        self.click(self.cells()[4][0])
        self.assertEqual(self.status()[1], turns(2))


class VersionDialog(EngineTest):
    test_version_dialog_opens_once_and_leaves_the_game_playable = (
        test_page.Boxes.test_version_dialog_opens_once_and_leaves_the_game_playable
    )

    def test_escape_closes_it(self):
        self.choose('mnuVer')
        self.assertEqual(self.js('return document.activeElement.id'), 'cmdClose')
        self.driver.switch_to.active_element.send_keys(Keys.ESCAPE)
        self.wait(lambda d: not self.js("return document.getElementById('frmVersion').open"))
        self.start(3, 2)
        self.assertEqual(self.status(), ('S321', turns(1)))


class ScreenReader(EngineTest):
    test_cells_named_for_screen_readers = test_page.Play.test_cells_named_for_screen_readers

    def test_roles_and_names_the_engine_gives(self):
        """The role and name the engine itself computes, as assistive
        technology reads them: cells, menus, the status bar and the boxes."""
        self.start(3, 2)
        expected = [(c[0], 'button', c[0].get_attribute('aria-label')) for c in self.cells()]
        expected += [
            (self.by_id('menubar'), 'menubar', text('menuBarName')),
            (self.by_id('mnuGame'), 'menuitem', text('gameMenu')),
            (self.by_id('StatusBar1'), 'status', ''),
        ]
        # What each panel of the status bar tells, beside its text.
        self.assertEqual(
            [self.by_id(p).get_attribute('aria-description') for p in ('panel1', 'panel2')],
            [text('stagePanelDescription'), text('turnPanelDescription')],
        )
        self.choose('mnuVer')
        expected.append((self.by_id('frmVersion'), 'dialog', text('boxTitle')))
        for element, role, name in expected:
            with self.subTest(role=role, name=name):
                self.assertTrue(
                    self.engine.accessible_is(element, role, name),
                    '%s is not a %s named %r' % (element.get_attribute('id') or 'a cell', role, name),
                )
        self.by_id('cmdClose').click()


class FitChecks:
    """test_fit.py's measures of the fit, on the screens the engine can
    make: at another device scale where it can emulate one, else at its
    display's."""

    geometry = test_fit.Fit.geometry
    rect = test_fit.Fit.rect
    assertInside = test_fit.Fit.assertInside
    assertOnDevicePixels = test_fit.Fit.assertOnDevicePixels
    assertTarget = test_fit.Fit.assertTarget
    scale_of = test_fit.Fit.scale_of
    assertCrispFit = test_fit.Fit.assertCrispFit
    box_scale = test_fit.Fit.box_scale
    assertCentredOnTheGame = test_fit.Fit.assertCentredOnTheGame

    def assertDrawnSharp(self, *expected):
        """Each of the expected parts (FLAT_COLOURS's names) shown in the
        colours the look draws there, pixel for pixel: a part drawn at fewer
        device pixels and stretched smears its edges into other colours."""
        # Drawn: a box just opened may not be in the next screenshot yet.
        self.engine.run_async('for (let i = 0; i < 2; ++i) await new Promise((r) => requestAnimationFrame(r));')
        regions = self.js(FLAT_COLOURS)
        image = load(self.engine.screenshot())
        ratio = image.width / self.geometry()['view'][0]
        off, total = {}, {}
        for what, box, colours in regions:
            if what not in expected:
                continue
            counted = off_colours(image, [round(edge * ratio) for edge in box], colours)
            off[what] = off.get(what, 0) + counted[0]
            total[what] = total.get(what, 0) + counted[1]
        self.assertEqual(sorted(total), sorted(expected), 'the parts shown')
        for what in expected:
            with self.subTest(what):
                share = off[what] / total[what]
                self.assertLessEqual(share, 0.01, '%.1f %% of %s\'s pixels off its colours' % (100 * share, what))

    def check_drawn_sharp(self, framed):
        """A game's board, the frame, a menu and the boxes, each drawn sharp."""
        self.start(3, 2)
        self.assertDrawnSharp('the board', *(['the caption'] if framed else []))
        self.by_id('mnuHelp').click()
        self.assertDrawnSharp('the menu')
        self.menu_item(text('versionMenu'), self.by_id('menubar')).click()
        self.assertDrawnSharp('the version dialog')
        self.by_id('cmdClose').click()
        self.open_password_box()
        self.assertDrawnSharp('the box')
        self.by_id('askInput').send_keys(Keys.ESCAPE)
        self.wait(lambda d: not self.js("return document.getElementById('ask').open"))
        self.settle()

    def emulate(self, width, height, ratio, touch):
        if ratio != self.engine.scale and not self.can(engines.DEVICE_SCALE, 'screens at %s' % ratio):
            ratio = self.engine.scale
        if touch and not self.can(engines.COARSE_POINTER, 'phone screens'):
            touch = False
        try:
            # The display's own scale, where it is the one asked for.
            self.engine.set_view(width, height, None if ratio == self.engine.scale else ratio, touch)
        except engines.ViewUnavailable as why:
            self.note('a view of %d×%d' % (width, height), 'the fit', str(why))
            self.skipTest('%s cannot show a view of %d×%d: %s' % (ENGINE_NAME, width, height, why))
        self.wait(lambda d: self.geometry()['view'] == [width, height] and self.geometry()['ratio'] == ratio)
        # The page fits itself at the resize event, which comes with the next frame.
        self.engine.run_async('await new Promise((resolve) => requestAnimationFrame(resolve));')

    def on_screen(self, width, height, ratio=1, touch=False):
        self.emulate(width, height, ratio, touch)
        self.open_page()
        return self.geometry()


class Fit(FitChecks, EngineTest):
    """test_fit.py's tests. The finger-sized menus of a phone need a touch
    screen, which only Chromium emulates: test_fit.py checks them there."""

    test_every_screen_shows_the_whole_game_crisp_and_as_large_as_fits = (
        test_fit.Fit.test_every_screen_shows_the_whole_game_crisp_and_as_large_as_fits
    )
    test_desktop_centres_the_game_in_a_window_frame = test_fit.Fit.test_desktop_centres_the_game_in_a_window_frame
    test_boxes_stay_over_the_game_and_inside_small_and_large_screens = (
        test_fit.Fit.test_boxes_stay_over_the_game_and_inside_small_and_large_screens
    )
    test_turning_the_phone_in_a_box_keeps_it_usable = test_fit.Fit.test_turning_the_phone_in_a_box_keeps_it_usable
    test_boxes_with_the_longest_text_at_the_games_scale_and_within_their_width = (
        test_fit.Fit.test_boxes_with_the_longest_text_at_the_games_scale_and_within_their_width
    )
    test_turning_the_phone_with_a_menu_open_keeps_it_usable = (
        test_fit.Fit.test_turning_the_phone_with_a_menu_open_keeps_it_usable
    )

    def test_drawn_at_the_device_resolution_at_twice_the_size(self):
        g = self.on_screen(*test_fit.DESKTOP)
        self.assertEqual(self.scale_of(g), 2)
        self.check_drawn_sharp(framed=True)

    def test_first_frame_shows_the_game_in_place_while_the_module_is_late(self):
        self.need(engines.BEFORE_PAGE, 'the first frame of a slow start')
        test_fit.Fit.test_first_frame_shows_the_game_in_place_while_the_module_is_late(self)


class HighDensityDisplay(FitChecks, EngineTest):
    """A second browser, on a display of two device pixels per pixel of its
    own rather than emulated, as a phone's: every engine draws at it."""

    game_scale = test_page.HighDensityScreen.game_scale
    drawn_for = test_page.HighDensityScreen.drawn_for
    test_pictures_drawn_for_the_density = test_page.HighDensityScreen.test_pictures_drawn_for_the_density

    @classmethod
    def setUpClass(cls):
        cls.server = PageServer(page_test.SITE)
        cls.engine = engines.start(ENGINE_NAME, scale=2)
        cls.driver = cls.engine.driver

    @classmethod
    def tearDownClass(cls):
        try:
            cls.engine.quit()
        finally:
            cls.server.stop()

    def test_crisp_fit_with_the_boxes_over_the_game(self):
        for name, screen in (
            ('desktop', test_fit.DESKTOP),
            ('phone upright', test_fit.PORTRAIT),
            ('phone sideways', test_fit.LANDSCAPE),
        ):
            with self.subTest(name):
                g = self.on_screen(screen[0], screen[1], 2)
                scale = self.assertCrispFit(g)
                self.check_drawn_sharp(g['framed'])
                self.choose('mnuVer')
                self.assertInside(self.rect(self.by_id('frmVersion')), g['view'], 'the version dialog')
                self.by_id('cmdClose').click()
                self.open_password_box()
                ask = self.by_id('ask')
                self.assertInside(self.rect(ask), g['view'], 'the password box')
                self.assertAlmostEqual(self.box_scale(ask), scale, places=3)
                self.assertCentredOnTheGame(ask)
                self.by_id('askInput').send_keys(Keys.ESCAPE)
                self.wait(lambda d: not self.js("return document.getElementById('ask').open"))
                self.settle()


class Offline(EngineTest):
    """After one visit the page plays with its server stopped: its service
    worker keeps the site. Each test has a server of its own, a new origin
    without a worker."""

    site_files = test_offline.OfflineAfterOneVisit.site_files
    site = property(lambda self: page_test.SITE)

    def setUp(self):
        self.server = PageServer(page_test.SITE)
        self.running = True
        super().setUp()

    def tearDown(self):
        try:
            super().tearDown()
        finally:
            self.engine.open('about:blank')
            self.stop_server()

    def stop_server(self):
        if self.running:
            self.server.stop()
            self.running = False

    def first_visit(self):
        """Waits for the worker, then opens the page again under it; the
        names of the caches."""
        names = self.engine.run_async('await navigator.serviceWorker.ready; return await caches.keys();')
        # And for the worker's word that it keeps the pictures this screen shows.
        pictures = ' '.join(self.js('return zentilePage.pictureFiles()'))
        self.wait(lambda d: self.js('return document.body.dataset.kept') == pictures, timeout=30)
        self.open_page()
        self.assertTrue(self.js('return !!navigator.serviceWorker.controller'))
        return names

    def test_plays_to_a_clear_with_the_server_stopped(self):
        self.assertEqual(len(self.first_visit()), 1)
        scope = self.engine.run_async('return (await navigator.serviceWorker.getRegistration()).scope;')
        self.assertEqual(scope, self.server.url)
        # Only the site's files are kept, the page under its folder's address
        # too, and of the pictures those of this screen's density.
        kept = self.engine.run_async(
            'const c = await caches.open((await caches.keys())[0]);'
            'return (await c.keys()).map((r) => r.url.slice(location.href.length));'
        )
        pictures = self.js('return zentilePage.pictureFiles()')
        expected = [f for f in self.site_files() if not test_offline.drawn_per_scale(f) or f in pictures]
        self.assertEqual(sorted(kept), sorted(expected + ['']))
        self.stop_server()
        self.open_page()
        self.assertTrue(self.title_shown())
        self.assertEqual(self.pictures_that_fail_offline(), [], 'pictures that do not show offline')
        self.start(3, 2)
        self.assertEqual(self.status(), ('S321', turns(1)))
        self.assertEqual(self.play_to_clear(2), CLEAR)
        self.answer_box()

    def test_manifest_accepted_for_an_install(self):
        self.need(engines.INSTALL_CHECK, 'the install check')
        self.first_visit()
        self.assertEqual(self.engine.install_errors(), [])


class Console(EngineTest):
    def test_errors_reach_the_test(self):
        # Else the check after every test would pass on an engine whose errors go nowhere.
        self.js(
            "console.error('zentile console check');" "setTimeout(() => { throw new Error('zentile thrown check'); });"
        )
        seen = []
        self.wait(
            lambda d: seen.extend(self.engine.console_errors())
            or sum(1 for e in seen if 'zentile console check' in e or 'zentile thrown check' in e) == 2
        )


def leave_out_what_chromium_runs_elsewhere():
    """In Chromium, test_page.py's and test_fit.py's own cases run under
    web_page and web_fit already, in the same browser on the same emulated
    screens: each runs once. The display of two device pixels per pixel is
    this test's own and stays."""
    elsewhere = {
        case
        for module in (test_page, test_fit)
        for kind in vars(module).values()
        if isinstance(kind, type)
        for case in vars(kind).values()
        if callable(case)
    }
    for kind in EngineTest.__subclasses__() + FitChecks.__subclasses__():
        if kind is HighDensityDisplay:
            continue
        for name, case in list(vars(kind).items()):
            if name.startswith('test_') and case in elsewhere:
                delattr(kind, name)
                print('chromium: %s.%s runs under web_page or web_fit' % (kind.__name__, name), file=sys.stderr)


if __name__ == '__main__':
    if len(sys.argv) < 3 or sys.argv[2] not in engines.ENGINES:
        sys.exit(__doc__)
    ENGINE_NAME = sys.argv.pop(2)
    if ENGINE_NAME == 'chromium':
        leave_out_what_chromium_runs_elsewhere()
    page_test.run_tests(__doc__)

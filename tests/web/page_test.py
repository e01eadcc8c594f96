#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT

"""What every page test shares: the site under test, the game's texts the
tests look for (from the game's facts, as its menus are), the base class that serves the site and drives the page in
headless Chromium, and the test programs' main.

A test program calls run_tests(), which takes the site folder from the
command line into SITE."""
import contextlib
import os
import re
import sys
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

import browser
import move_rule
import shared_cases
from browser import Browser
from page_server import PageServer, reply
from shared_cases import text

SITE = None
# What the page must show, from the game's own table of texts.
CLEAR = text('stageClear')
PASSWORD_PREFIX = text('passwordPrefix')


def finest_picture_scale():
    """The largest N of the site's art/zentile@Nx.png."""
    names = os.listdir(os.path.join(SITE, 'art'))
    return max(int(n[len('zentile@') : -len('x.png')]) for n in names if re.fullmatch(r'zentile@\d+x\.png', n))


class PageTest(unittest.TestCase):
    scale = 1  # device pixels per CSS pixel of the browser's display

    @classmethod
    def setUpClass(cls):
        cls.server = PageServer(SITE)
        cls.browser = Browser(scale=cls.scale)
        cls.driver = cls.browser.driver
        # Every load asks the server, so that a test's broken answer is seen;
        # the service worker and its offline copy have tests of their own.
        cls.driver.execute_cdp_cmd('Network.enable', {})
        cls.driver.execute_cdp_cmd('Network.setCacheDisabled', {'cacheDisabled': True})
        cls.driver.execute_cdp_cmd('Network.setBypassServiceWorker', {'bypass': True})

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        cls.server.stop()

    def setUp(self):
        self.server.forget()
        self.open_page()

    def tearDown(self):
        self.assertNoErrors(browser.script_errors(self.driver))

    def assertNoErrors(self, script_errors):
        """The page never shows a script error and never asks for a file the
        site lacks, whatever the test did."""
        self.assertEqual(script_errors, [])
        self.assertEqual(self.server.missing, [], 'files the site lacks')

    # --- Driving the page -------------------------------------------------

    def open_page(self, query=''):
        self.driver.get(self.server.url + query)
        self.wait(lambda d: d.find_element(By.TAG_NAME, 'body').get_attribute('data-ready') == 'true')

    def wait(self, condition, timeout=10):
        return WebDriverWait(self.driver, timeout).until(condition)

    @contextlib.contextmanager
    def before_the_page(self, source):
        """Runs source in every page opened inside the block, before the page's own scripts."""
        script = self.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': source})
        try:
            yield
        finally:
            self.driver.execute_cdp_cmd(
                'Page.removeScriptToEvaluateOnNewDocument', {'identifier': script['identifier']}
            )

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def run_async(self, script, *args):
        """Runs script as the body of an async function and returns its result."""
        return browser.run_async(self.driver, script, *args)

    def by_id(self, name):
        return self.driver.find_element(By.ID, name)

    def menu_item(self, text, within):
        return within.find_element(By.XPATH, ".//*[@role='menuitem' and normalize-space()='%s']" % text)

    def settle(self):
        """Waits until the game has done with the last input or waits on a box."""
        self.wait(
            lambda d: self.js("return !zentilePage.busy || !!document.querySelector('dialog.box[open]')"), timeout=30
        )

    def choose(self, name):
        """Clicks through the menus to the menu or item of that object name,
        as 'mnu3_3_2c', by the captions the menu tree gives them."""
        self.choose_captions(*shared_cases.menu_captions(name))

    def choose_captions(self, *path):
        """Clicks through the menus by their captions, e.g. ('ゲーム', 'スタート')."""
        within = self.by_id('menubar')
        for caption in path:
            item = self.menu_item(caption, within)
            item.click()
            within = item.find_element(By.XPATH, '..')
        self.settle()

    def click(self, cell):
        cell.click()
        self.settle()

    def menu_enabled(self, name):
        within = self.by_id('menubar')
        for caption in shared_cases.menu_captions(name):
            item = self.menu_item(caption, within)
            within = item.find_element(By.XPATH, '..')
        return item.get_attribute('aria-disabled') != 'true'

    def start(self, size, colours):
        self.choose(shared_cases.mode_menu(size, colours))

    def start_stage(self, size, colours):
        """Starts the mode's first stage: from the menu, or with its password
        where the mode is locked at start."""
        if colours == 2:
            self.start(size, colours)
        else:
            self.ask(shared_cases.password_for('S%d%d1' % (size, colours)))

    def serve_stages(self, text):
        self.server.answer('/Zentile.dat', reply(200, text))

    def focused_cell(self):
        return self.js(
            "const e = document.activeElement;" "return e.classList.contains('cell') ? Number(e.dataset.index) : -1"
        )

    def box_text(self, timeout=10):
        """The text of the open message box, once one is open."""
        self.wait(lambda d: self.js("return document.getElementById('box').open"), timeout)
        return self.by_id('boxText').text

    def box_count(self):
        return int(self.by_id('box').get_attribute('data-shown') or 0)

    def answer_box(self, key=None):
        """Answers the open message box with its button, or with a key."""
        count = self.box_count()
        if key:
            self.driver.switch_to.active_element.send_keys(key)
        else:
            self.driver.find_element(By.CSS_SELECTOR, '#box button').click()
        # Closed, or the next box of the procedure is up.
        self.wait(lambda d: self.box_count() != count or not self.js("return document.getElementById('box').open"))
        self.settle()

    def ask(self, typed):
        self.open_password_box()
        field = self.by_id('askInput')
        field.send_keys(typed)
        field.send_keys(Keys.RETURN)
        self.wait(lambda d: not self.js("return document.getElementById('ask').open"))
        self.settle()

    def open_password_box(self):
        self.choose('mnuPass')
        self.wait(lambda d: self.js("return document.getElementById('ask').open"))

    def status(self):
        return self.by_id('panel1').text, self.by_id('panel2').text

    def cells(self):
        """The shown cells as (button, row, column, state), in row order."""
        found = []
        for cell in self.driver.find_elements(By.CSS_SELECTOR, '#picField .cell'):
            if not cell.is_displayed():
                continue
            left, top, classes = self.js(
                'return [arguments[0].offsetLeft, arguments[0].offsetTop, arguments[0].className]', cell
            )
            state = next(int(c[1:]) for c in classes.split() if c[0] == 'c' and c[1:].isdigit())
            found.append((cell, top // self.cell_size(), left // self.cell_size(), state))
        return sorted(found, key=lambda c: (c[1], c[2]))

    def cell_size(self):
        """A cell's side in CSS pixels, as the page's style has it from the look."""
        return int(
            self.js("return parseInt(getComputedStyle(document.documentElement)" ".getPropertyValue('--cell-size'))")
        )

    def title_shown(self):
        return self.by_id('fraTitle').is_displayed() and not self.by_id('picField').is_displayed()

    def solve(self, colours):
        """Clicks (as cell indexes) that make the shown board uniform, by the tests' oracle of the move rule."""
        start = [c[3] for c in self.cells()]
        clicks = move_rule.solve(start, colours)
        if clicks is None:
            self.fail('no solution for the board %s' % start)
        return clicks

    def play_to_clear(self, colours):
        """Clicks the shown board to its clear; returns the clear box's text."""
        clicks = self.solve(colours)
        for k in clicks:
            self.click(self.cells()[k][0])
        return self.box_text()

    def pictures_that_fail_offline(self):
        """The pictures of this screen that do not decode, fetched as the page fetches them."""
        return self.run_async(
            'const failed = [];'
            'for (const file of zentilePage.pictureFiles()) {'
            '  const picture = new Image(); picture.src = file;'
            '  await picture.decode().catch(() => failed.push(file));'
            '}'
            'return failed;'
        )

    def next_password(self):
        """Clears S321 and returns the password the game gives for S322."""
        self.start(3, 2)
        self.assertEqual(self.play_to_clear(2), CLEAR)
        self.answer_box()
        text = self.box_text()
        self.assertTrue(text.startswith(PASSWORD_PREFIX), text)
        self.answer_box()
        return text[len(PASSWORD_PREFIX) :]


def run_tests(usage, built_file='index.html', module='__main__'):
    """The page's test programs' main: takes the site folder from the command
    line and exits 77 (skipped) while it holds no built_file."""
    global SITE
    if len(sys.argv) < 2:
        sys.exit(usage)
    SITE = sys.argv.pop(1)
    if not os.path.exists(os.path.join(SITE, built_file)):
        print('The page is not built in %s: bash scripts/web.sh --build-only' % SITE)
        sys.exit(77)
    unittest.main(module=module, verbosity=2)

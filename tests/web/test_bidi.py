#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT

"""bidi.py's Selenium-shaped methods against Selenium's own, on one small
page in Chromium: once through chromedriver's classic WebDriver, as the
Chromium tests drive it, and once through bidi.Driver speaking WebDriver BiDi
to the same chromedriver, as the Firefox tests drive Firefox. Element by
element, what get_attribute, is_displayed and text give must be the same, and
so must what find_element(s) finds, the active element and what send_keys
types; otherwise the Firefox leg would check something else than the
Chromium leg. A browser that does not start is a failure.

Usage: test_bidi.py [unittest arguments]"""
import re
import shutil
import tempfile
import unittest

from selenium.common.exceptions import NoSuchElementException
from selenium.webdriver.common.by import By

import bidi
from browser import CHROMIUM_FLAGS, Browser
from page_server import PageServer

# (markup, what get_attribute reads besides EVERY_ELEMENT's) for each case,
# its elements known by their ids.
CASES = [
    ('<p id="plain">Shown</p>', ('textContent',)),
    ('<p id="hidden_attribute" hidden>Hidden</p>', ('textContent',)),
    ('<p id="display_none" style="display: none">None</p>', ()),
    ('<div style="display: none"><p id="in_display_none">Inside</p></div>', ()),
    ('<p id="visibility_hidden" style="visibility: hidden">Invisible</p>', ()),
    (
        '<div id="visibility_parent" style="visibility: hidden">Hidden'
        ' <span id="visible_in_hidden" style="visibility: visible">back</span></div>',
        (),
    ),
    ('<p id="opacity_zero" style="opacity: 0">Clear</p>', ()),
    ('<div style="opacity: 0"><p id="in_opacity_zero">Clear inside</p></div>', ()),
    ('<div id="empty_block"></div>', ()),
    ('<div id="zero_size" style="width: 0; height: 0; overflow: hidden">Nothing</div>', ()),
    ('<div id="zero_size_overflowing" style="width: 0; height: 0">Spills</div>', ()),
    ('<div style="overflow: hidden; height: 10px"><p id="clipped" style="margin-top: 40px">Clipped</p></div>', ()),
    ('<p id="off_page" style="position: absolute; left: -500px">Off</p>', ()),
    ('<dialog id="closed_dialog"><p id="in_closed_dialog">In a closed dialog</p></dialog>', ('open',)),
    ('<dialog id="open_dialog" open><p id="in_open_dialog">In an open dialog</p></dialog>', ('open',)),
    (
        '<details id="closed_details"><summary id="closed_summary">Summary</summary>'
        '<p id="in_closed_details">Body</p></details>',
        ('open',),
    ),
    ('<details id="open_details" open><summary>Open</summary><p id="in_open_details">Body</p></details>', ('open',)),
    (
        '<select id="select"><option id="option" value="one">One</option>'
        '<option id="option_selected" selected>Two</option><option id="option_hidden" hidden>Three</option></select>',
        ('value', 'selected', 'checked', 'disabled'),
    ),
    ('<input id="input_changed" value="attribute">', ('value', 'type', 'disabled', 'readonly')),
    ('<input id="input_empty">', ('value', 'type')),
    ('<input id="input_readonly" readonly value="kept">', ('value', 'readonly')),
    ('<input id="checkbox_checked" type="checkbox" checked>', ('value', 'checked', 'selected', 'disabled')),
    ('<input id="checkbox_unchecked" type="checkbox">', ('checked', 'selected')),
    ('<button id="button_disabled" disabled>Off</button>', ('disabled', 'value', 'type')),
    ('<button id="button_enabled" value="ok">On</button>', ('disabled', 'value', 'type')),
    ('<a id="link" href="elsewhere.html#part">Link</a>', ('href', 'textContent')),
    ('<img id="image" src="pixel.svg" alt="dot" width="4" height="4">', ('src', 'currentSrc', 'alt', 'width')),
    ('<p id="classes" class="cell  lit">Classes</p>', ()),
    ('<p id="styled" style="color: red;  font-weight: bold">Styled</p>', ()),
    (
        '<p id="described" data-index="3" data-shown="" aria-label="Cell 3" aria-disabled="true"'
        ' aria-description="Stage" role="button" title="A cell">Described</p>',
        ('data-index', 'data-shown', 'aria-label', 'aria-disabled', 'aria-description', 'role', 'title'),
    ),
    ('<p id="whitespace">  Two   words\n   and\ta tab  </p>', ('textContent',)),
    ('<pre id="preformatted">  kept   spaces\n  second line  </pre>', ()),
    ('<p id="no_break">a&nbsp;b</p>', ()),
    ('<p id="line_break">one<br>two</p>', ()),
    ('<div id="blocks"><div>Line one</div><div>Line two</div><p>Paragraph</p></div>', ()),
    (
        '<div id="hidden_children">Seen <span hidden>attribute</span><span style="display: none">none</span>'
        ' <span style="visibility: hidden">invisible</span> <span style="opacity: 0">clear</span> end</div>',
        ('textContent',),
    ),
    (
        '<table id="table"><tr><td>one</td><td>two</td></tr><tr><td>three</td><td hidden>four</td></tr></table>',
        (),
    ),
    ('<p id="uppercase" style="text-transform: uppercase">upper case</p>', ()),
]

# What get_attribute reads of every element: what Selenium reads in a way of
# its own, and an attribute none has.
EVERY_ELEMENT = ('id', 'class', 'style', 'hidden', 'absent')

# The page's script makes a property differ from its attribute.
PAGE = """<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>Elements</title></head>
<body>
%s
<input id="typing" value="abc">
<script>document.getElementById('input_changed').value = 'property';</script>
</body></html>
"""

# (by, value, within, the ids found); within an element of that id, or the document.
LOCATORS = [
    (By.ID, 'plain', None, ['plain']),
    (By.ID, 'nowhere', None, []),
    (By.CSS_SELECTOR, '#select option', None, ['option', 'option_selected', 'option_hidden']),
    (By.CSS_SELECTOR, 'option[selected]', 'select', ['option_selected']),
    (By.TAG_NAME, 'summary', None, ['closed_summary', '']),
    (By.XPATH, '..', 'in_closed_details', ['closed_details']),
    (By.XPATH, ".//*[@role='button' and normalize-space()='Described']", None, ['described']),
    (By.XPATH, './/p', 'open_details', ['in_open_details']),
]


def setUpModule():
    global FOLDER, SERVER, SELENIUM, BIDI, PROFILE
    FOLDER = tempfile.mkdtemp(prefix='zentile-bidi-page-')
    with open(FOLDER + '/index.html', 'w', encoding='utf-8') as page:
        page.write(PAGE % '\n'.join(markup for markup, _ in CASES))
    with open(FOLDER + '/pixel.svg', 'w', encoding='utf-8') as picture:
        picture.write('<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>')
    SERVER = PageServer(FOLDER)
    SELENIUM = Browser()
    PROFILE = tempfile.mkdtemp(prefix='zentile-chromium-bidi-')
    # A BiDi-only session of the same chromedriver, in a Chromium of its own.
    options = {
        'binary': '/usr/bin/chromium',
        'args': CHROMIUM_FLAGS + ['--user-data-dir=' + PROFILE, '--window-size=420,560'],
    }
    BIDI = bidi.Driver(
        'ws://127.0.0.1:%d/session' % SELENIUM.driver.service.port, capabilities={'goog:chromeOptions': options}
    )
    for driver in (SELENIUM.driver, BIDI):
        driver.get(SERVER.url)


def tearDownModule():
    try:
        BIDI.quit()
        SELENIUM.quit()
    finally:
        SERVER.stop()
        shutil.rmtree(PROFILE, ignore_errors=True)
        shutil.rmtree(FOLDER, ignore_errors=True)


def case_elements():
    """(id, what get_attribute reads) for every element of the cases that has an id."""
    return [
        (element_id, EVERY_ELEMENT + names)
        for markup, names in CASES
        for element_id in re.findall(r'id="(\w+)"', markup)
    ]


class SameAsSelenium(unittest.TestCase):
    def assertSame(self, read, names=None):
        """read(element, name) the same in both drivers for each element of
        the cases and each name, by default what get_attribute reads of it."""
        differences = []
        for element_id, attributes in case_elements():
            found = {d: d.find_element(By.ID, element_id) for d in (SELENIUM.driver, BIDI)}
            for name in names or attributes:
                selenium, ours = (read(e, name) for d, e in found.items())
                if selenium != ours:
                    differences.append('%s %s: Selenium %r, bidi %r' % (element_id, name, selenium, ours))
        self.assertEqual(differences, [], '\n' + '\n'.join(differences))

    def test_attributes(self):
        self.assertSame(lambda element, name: element.get_attribute(name))

    def test_shown_and_text(self):
        self.assertSame(
            lambda element, name: element.is_displayed() if name == 'shown' else element.text,
            ('shown', 'text'),
        )

    def test_finding(self):
        for by, value, within, expected in LOCATORS:
            for driver in (SELENIUM.driver, BIDI):
                with self.subTest(by=by, value=value, driver=type(driver).__module__):
                    root = driver.find_element(By.ID, within) if within else driver
                    found = [e.get_attribute('id') for e in root.find_elements(by, value)]
                    self.assertEqual(found, expected)
                    if expected:
                        self.assertEqual(root.find_element(by, value).get_attribute('id'), expected[0])
                    else:
                        self.assertRaises(NoSuchElementException, root.find_element, by, value)

    def test_focus_and_typing(self):
        for driver in (SELENIUM.driver, BIDI):
            with self.subTest(driver=type(driver).__module__):
                field = driver.find_element(By.ID, 'typing')
                self.assertEqual(driver.switch_to.active_element, driver.find_element(By.TAG_NAME, 'body'))
                field.send_keys('de')
                self.assertEqual(driver.switch_to.active_element, field)
                self.assertNotEqual(driver.switch_to.active_element, driver.find_element(By.ID, 'plain'))
                self.assertEqual(field.get_attribute('value'), 'abcde')


if __name__ == '__main__':
    unittest.main(verbosity=2)

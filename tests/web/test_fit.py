#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT

"""The page fitted to the screen, in headless Chromium with the device's
metrics emulated: a desktop window, a phone held upright and sideways (touch,
three device pixels per CSS pixel), narrow and very large windows. Sizes and
places are measured with getBoundingClientRect; a game pixel must cover whole
device pixels, the game must be as large as fits, boxes and menus over it,
every menu inside the view and clear of the menus it was opened from. The
test waits for the page to say it has fitted (data-fitted), never for a time.

Usage: test_fit.py SITE_FOLDER [unittest arguments]. Exits 77 (skipped)
when the folder has not been built."""
import re

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import page_test
import shared_cases
from page_test import PageTest
from shared_cases import turns

MARGIN = 2  # CSS pixels the page keeps free around the game
TOUCH_TARGET = 24  # the smallest target for a finger
CELL_TARGET = 44  # the smallest cell on a phone

DESKTOP = (1280, 800, 1, False)
PORTRAIT = (390, 844, 3, True)
LANDSCAPE = (844, 390, 3, True)
NARROW = (320, 568, 2, True)
SCREENS = [
    ('desktop', DESKTOP),
    ('phone upright', PORTRAIT),
    ('phone sideways', LANDSCAPE),
    ('narrow phone', NARROW),
    ('smallest', (280, 400, 1, False)),
    ('tablet at 1.5', (800, 1280, 1.5, True)),
    ('large', (3840, 2160, 1, False)),
    ('large at 2', (1920, 1080, 2, False)),
]

# The longest text the game shows in a box, the notice after a four-colour
# clear: wider than any screen's box, it wraps at the box's widest.
LONG_NOTICE = shared_cases.text('masterNotice')

# Every menu of the bar, each opened from a closed bar.
MENUS = [node['name'] for node in shared_cases.facts()['menuBar'] if node['kind'] == 'menu']

# Everything the page needs to judge a fit, measured in one go.
GEOMETRY = """
const rect = (e) => { const r = e.getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom]; };
const game = document.getElementById('window');
const stage = document.getElementById('stage');
return {
  view: [document.documentElement.clientWidth, document.documentElement.clientHeight],
  scroll: [document.documentElement.scrollWidth, document.documentElement.scrollHeight],
  ratio: devicePixelRatio,
  game: rect(game), design: [game.offsetWidth, game.offsetHeight],
  stage: rect(stage),
  framed: stage.classList.contains('framed'),
  icon: document.getElementById('Image1').currentSrc,
  opening: zentilePage.pictureFile('art/opening0.jpg'),
};
"""

# Where the game stood in the first frame that showed it, recorded by the
# page from its first moment: a browser may paint while it reads the page,
# with the game unseen until the page's script has fitted it.
FIRST_FRAME = """
requestAnimationFrame(function frame() {
  const stage = document.getElementById('stage');   // none yet in a frame before the page is read
  if (!stage || getComputedStyle(stage).visibility !== 'visible')
    return requestAnimationFrame(frame);
  const r = stage.getBoundingClientRect();
  window.firstFrame = {
    ready: document.body?.dataset.ready === 'true',
    stage: [r.left, r.top, r.right, r.bottom],
  };
});
"""

# The open menus, outermost first: each one's box and its items.
OPEN_MENUS = """
const rect = (e) => { const r = e.getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom]; };
return [...document.querySelectorAll('#menubar .open > .menu')].map((menu) => ({
  menu: rect(menu),
  items: [...menu.querySelectorAll(':scope > [role=menuitem], :scope > .sub > [role=menuitem]')].map(rect),
}));
"""

# The version dialog inside its border, and its rule.
VERSION_RULE = """
const dialog = document.getElementById('frmVersion');
const r = dialog.getBoundingClientRect(), rule = document.getElementById('rule').getBoundingClientRect();
const scale = new DOMMatrix(getComputedStyle(dialog).transform).a;
const inside = (from, start, length) => from + (start + length) * scale;
return [[inside(r.left, dialog.clientLeft, 0), inside(r.top, dialog.clientTop, 0),
         inside(r.left, dialog.clientLeft, dialog.clientWidth), inside(r.top, dialog.clientTop, dialog.clientHeight)],
        [rule.left, rule.top, rule.right, rule.bottom]];
"""

# The lines an element's text is laid out in, and where each begins in the
# text; and whether each such place is a boundary between words, as the
# engine's own segmenter has them.
TEXT_LINES = """
const element = arguments[0], text = element.textContent, range = document.createRange();
const lines = [];
let at = 0, top = null;
for (const node of [...element.childNodes].filter((n) => n.nodeType === Node.TEXT_NODE))
  for (let i = 0; i < node.data.length; ++i, ++at) {
    range.setStart(node, i);
    range.setEnd(node, i + 1);
    const r = range.getClientRects()[0];
    if (!r || node.data[i] === '\\n' || node.data[i] === ' ') continue;
    if (top === null || r.top > top + r.height / 2) lines.push(at);
    top = r.top;
  }
const bounds = new Set([...new Intl.Segmenter('ja', { granularity: 'word' }).segment(text)].map((s) => s.index));
return lines.map((start, n) => [text.slice(start, lines[n + 1] ?? text.length), bounds.has(start)]);
"""

# What no line of Japanese may start with: closing marks, small kana and the
# syllabic n that ends a word.
NO_LINE_START = '、。，．・：；？！）」』】〕〉》ーぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶんン'

# No visualViewport event reaches the page: only its own fit on the window's
# resize can move what is open.
NO_VISUAL_VIEWPORT_EVENTS = """
for (const type of ['resize', 'scroll'])
  visualViewport.addEventListener(type, (event) => event.stopImmediatePropagation());
"""

# A slow device: the module's compile ends 1.5 s late.
LATE_MODULE = """
const compile = WebAssembly.compile;
WebAssembly.compile = (code) => new Promise((resolve) => setTimeout(resolve, 1500)).then(() => compile(code));
"""


class Fit(PageTest):
    def tearDown(self):
        try:
            super().tearDown()
        finally:
            self.driver.execute_cdp_cmd('Emulation.clearDeviceMetricsOverride', {})
            self.driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': False})

    # --- Screens ----------------------------------------------------------

    def emulate(self, width, height, ratio, touch):
        """Makes the window a screen of that size, density and pointer, and
        waits until the page says it has fitted itself to it: the view's new
        size shows before the page has had its resize."""
        self.driver.execute_cdp_cmd(
            'Emulation.setTouchEmulationEnabled', {'enabled': touch, 'maxTouchPoints': 5 if touch else 1}
        )
        self.driver.execute_cdp_cmd(
            'Emulation.setDeviceMetricsOverride',
            {
                'width': width,
                'height': height,
                'deviceScaleFactor': ratio,
                'mobile': touch,
                'screenOrientation': {
                    'type': 'portraitPrimary' if height >= width else 'landscapePrimary',
                    'angle': 0 if height >= width else 90,
                },
            },
        )
        fitted = '%dx%d@%g%s' % (width, height, ratio, ' touch' if touch else '')
        self.wait(lambda d: self.js('return document.documentElement.dataset.fitted') == fitted)

    def on_screen(self, width, height, ratio=1, touch=False):
        self.emulate(width, height, ratio, touch)
        self.open_page()
        return self.geometry()

    def geometry(self):
        # The title's icon picks its picture for the density a moment after the page is ready.
        return self.wait(lambda d: (g := self.js(GEOMETRY))['icon'] and g)

    def rect(self, element):
        return self.js(
            'const r = arguments[0].getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom];', element
        )

    # --- What every fit keeps ----------------------------------------------

    def assertInside(self, rect, view, what):
        left, top, right, bottom = rect
        self.assertTrue(
            left >= -0.01 and top >= -0.01 and right <= view[0] + 0.01 and bottom <= view[1] + 0.01,
            '%s %s outside the view %s' % (what, rect, view),
        )

    def assertOnDevicePixels(self, value, ratio, what):
        self.assertAlmostEqual(
            value * ratio,
            round(value * ratio),
            delta=0.02,
            msg='%s %s is not on whole device pixels at %s' % (what, value, ratio),
        )

    def assertTarget(self, element, least, what):
        left, top, right, bottom = self.rect(element)
        self.assertGreaterEqual(right - left, least - 0.01, what + ' width')
        self.assertGreaterEqual(bottom - top, least - 0.01, what + ' height')

    def scale_of(self, g):
        return (g['game'][2] - g['game'][0]) / g['design'][0]

    def assertCrispFit(self, g):
        """The whole game shown, without scrolling, at a scale where each game
        pixel covers whole device pixels, from a whole device pixel, and one
        step larger would not fit."""
        view, ratio = g['view'], g['ratio']
        self.assertInside(g['stage'], view, 'the game')
        self.assertLessEqual(g['scroll'], view)
        scale = self.scale_of(g)
        self.assertAlmostEqual((g['game'][3] - g['game'][1]) / g['design'][1], scale, places=3)
        self.assertOnDevicePixels(scale, ratio, 'the scale')
        self.assertOnDevicePixels(g['game'][0], ratio, 'the left edge')
        self.assertOnDevicePixels(g['game'][1], ratio, 'the top edge')
        if not g['framed']:
            larger = scale + 1 / ratio
            self.assertTrue(
                g['design'][0] * larger > view[0] - 2 * MARGIN or g['design'][1] * larger > view[1] - 2 * MARGIN,
                'scale %s, but %s would fit %s' % (scale, larger, view),
            )
        # The title's icon and the opening pictures drawn for the density
        # shown, or the finest there is; the pictures in WebP, which Chromium decodes.
        density = scale * ratio
        for name, pattern in (
            (g['icon'].rsplit('/', 1)[1], r'zentile(@(\d)x)?\.png'),
            (g['opening'], r'art/opening0(@(\d)x)?\.webp'),
        ):
            match = re.fullmatch(pattern, name)
            self.assertTrue(match, name)
            drawn = int(match.group(2) or 1)
            self.assertTrue(
                drawn >= density - 0.01 or drawn == page_test.finest_picture_scale(),
                '%s at density %s' % (name, density),
            )
        return scale

    # --- Tests --------------------------------------------------------------

    def test_every_screen_shows_the_whole_game_crisp_and_as_large_as_fits(self):
        for name, screen in SCREENS:
            with self.subTest(name):
                self.assertCrispFit(self.on_screen(*screen))

    def test_every_menu_opens_whole_and_over_none_of_the_menus_it_comes_from(self):
        def overlap(a, b):
            return min(a[2], b[2]) - max(a[0], b[0]) > 0.5 and min(a[3], b[3]) - max(a[1], b[1]) > 0.5

        for name, screen in SCREENS:
            view = self.on_screen(*screen)['view']
            for menu in MENUS:
                path = shared_cases.menu_captions(menu)
                what = ' › '.join(path)
                with self.subTest(name, menu=what):
                    self.choose(menu)
                    try:
                        *before, opened = self.js(OPEN_MENUS)
                        self.assertEqual(len(before), len(path) - 1)
                        self.assertInside(opened['menu'], view, what)
                        for menu in before:
                            for item in menu['items']:
                                self.assertFalse(
                                    overlap(opened['menu'], item),
                                    '%s %s covers an item at %s' % (what, opened['menu'], item),
                                )
                    finally:
                        # A click on the open menu's title, as a player closes it.
                        self.driver.find_element(By.CSS_SELECTOR, '#menubar .top.open > [role=menuitem]').click()
                    self.assertEqual(self.js(OPEN_MENUS), [])

    def test_desktop_centres_the_game_in_a_window_frame(self):
        g = self.on_screen(*DESKTOP)
        self.assertCrispFit(g)
        left, right = g['stage'][0], g['view'][0] - g['stage'][2]
        self.assertLessEqual(abs(left - right), 2)
        top, bottom = g['stage'][1], g['view'][1] - g['stage'][3]
        self.assertLessEqual(abs(top - bottom), 2)
        self.assertGreaterEqual(g['game'][3] - g['game'][1], g['view'][1] / 2)
        self.assertTrue(g['framed'])
        caption = self.by_id('frameCaption')
        self.assertEqual(caption.text, shared_cases.text('boxTitle'))
        # The caption over the game, the width of its frame.
        caption_rect = self.rect(caption)
        self.assertAlmostEqual(caption_rect[3], g['game'][1], delta=0.01)
        self.assertAlmostEqual(caption_rect[0], g['game'][0], delta=0.01)
        self.assertAlmostEqual(caption_rect[2], g['game'][2], delta=0.01)

    def test_first_frame_shows_the_game_in_place_while_the_module_is_late(self):
        self.emulate(*DESKTOP)
        with self.before_the_page(LATE_MODULE + FIRST_FRAME):
            self.open_page()
        first = self.js('return window.firstFrame')
        self.assertFalse(first['ready'], 'the first frame came after the module')
        self.assertEqual(first['stage'], self.geometry()['stage'])

    def test_narrow_phone_keeps_finger_sized_targets(self):
        g = self.on_screen(*NARROW)
        self.assertCrispFit(g)
        # Its 7×7 board's cells are 33 px: the next crisp step of the game is wider than the screen.
        self.check_phone_targets(g['view'], cell_target=None)

    def test_phone_upright_fills_the_width_with_finger_sized_targets(self):
        g = self.on_screen(*PORTRAIT)
        self.assertGreaterEqual(g['game'][2] - g['game'][0], 0.9 * g['view'][0])
        self.assertFalse(g['framed'])
        self.check_phone_targets(g['view'])

    def test_phone_sideways_shows_the_whole_game_with_finger_sized_targets(self):
        g = self.on_screen(*LANDSCAPE)
        self.assertCrispFit(g)
        self.check_phone_targets(g['view'])

    def check_phone_targets(self, view, cell_target=CELL_TARGET):
        for title in ('mnuGame', 'mnuHelp'):
            self.assertTarget(self.by_id(title), TOUCH_TARGET, title)
        # Every item of the deepest menu path, open at once, inside the view.
        self.choose('mnu7_7')
        for item in self.driver.find_elements(By.CSS_SELECTOR, '#menubar [role=menuitem]'):
            if item.is_displayed():
                self.assertTarget(item, TOUCH_TARGET, item.text)
                self.assertInside(self.rect(item), view, item.text)
        self.menu_item(
            shared_cases.menu_captions('mnu7_7_2c')[-1], self.by_id('mnu7_7').find_element(By.XPATH, '..')
        ).click()
        self.settle()
        board = self.cells()
        self.assertEqual(len(board), 49)
        for cell, row, column, _ in board:
            if cell_target:
                self.assertTarget(cell, cell_target, 'cell %d,%d' % (row, column))
            self.assertInside(self.rect(cell), view, 'cell %d,%d' % (row, column))

        # The password box over the game, its field and buttons for a finger.
        self.open_password_box()
        ask = self.by_id('ask')
        self.assertInside(self.rect(ask), view, 'the password box')
        for part in [self.by_id('askInput')] + ask.find_elements(By.TAG_NAME, 'button'):
            self.assertTarget(part, TOUCH_TARGET, part.get_attribute('id') or part.text)
        self.by_id('askInput').send_keys(Keys.ESCAPE)
        self.wait(lambda d: not self.js("return document.getElementById('ask').open"))
        self.settle()

        self.choose('mnuVer')
        self.assertInside(self.rect(self.by_id('frmVersion')), view, 'the version dialog')
        self.assertTarget(self.by_id('cmdClose'), TOUCH_TARGET, 'the version dialog\'s close')
        self.by_id('cmdClose').click()

    def test_boxes_stay_over_the_game_and_inside_small_and_large_screens(self):
        for name, screen in [
            ('320 wide', (320, 568, 2, True)),
            ('smallest', (280, 400, 1, False)),
            ('desktop', DESKTOP),
            ('large', (3840, 2160, 1, False)),
        ]:
            with self.subTest(name):
                g = self.on_screen(*screen)
                scale = self.scale_of(g)
                self.choose('mnuVer')
                version = self.by_id('frmVersion')
                self.assertInside(self.rect(version), g['view'], 'the version dialog')
                self.assertInside(self.rect(self.by_id('cmdClose')), g['view'], 'the version dialog\'s close')
                self.assertLessEqual(self.box_scale(version), scale + 1e-6)
                if self.box_scale(version) < scale - 1e-6:
                    # Shrunk to the screen: as large as fits, not a smaller sharp step.
                    left, top, right, bottom = self.rect(version)
                    self.assertTrue(
                        right - left >= g['view'][0] - 2 * MARGIN - 1 or bottom - top >= g['view'][1] - 2 * MARGIN - 1,
                        (left, top, right, bottom),
                    )
                self.by_id('cmdClose').click()
                self.start(3, 2)
                self.assertEqual(self.play_to_clear(2), page_test.CLEAR)
                box = self.by_id('box')
                self.assertInside(self.rect(box), g['view'], 'the message box')
                self.assertAlmostEqual(self.box_scale(box), scale, places=3)
                self.assertCentredOnTheGame(box)
                self.answer_box()
                self.answer_box()

    def test_version_dialog_at_its_place_or_centred_with_its_rule_inside_its_border(self):
        """The version dialog at its place beside the game's corner where it
        fits the view there, else centred on the game; its rule inside it."""
        for name, screen in SCREENS:
            with self.subTest(name):
                g = self.on_screen(*screen)
                self.choose('mnuVer')
                dialog, rule = self.js(VERSION_RULE)
                version = self.by_id('frmVersion')
                box = self.rect(version)
                place = self.js('return zentileFacts.versionDialogPlace')
                scale = self.scale_of(g)
                at = (g['game'][0] + place['left'] * scale, g['game'][1] + place['top'] * scale)
                size = (box[2] - box[0], box[3] - box[1])
                fits = all(MARGIN <= at[i] and at[i] + size[i] <= g['view'][i] - MARGIN for i in (0, 1))
                if fits:
                    self.assertLessEqual(max(abs(box[0] - at[0]), abs(box[1] - at[1])), 0.5, 'not at its place')
                else:
                    self.assertCentredOnTheGame(version)
                self.assertInside(box, g['view'], 'the version dialog')
                self.by_id('cmdClose').click()
                self.assertTrue(
                    rule[0] >= dialog[0] - 0.01 and rule[2] <= dialog[2] + 0.01,
                    'the rule %s runs past the version dialog\'s border, inside it %s' % (rule, dialog),
                )

    def test_boxes_with_the_longest_text_at_the_games_scale_and_within_their_width(self):
        """Each box wraps the longest text within its widest, its border
        included, and at that width still shows at the game's scale."""
        opening = (
            ('message box', 'box', 'zentilePage.showMessage(arguments[0])'),
            ('password box', 'ask', "zentilePage.askText(arguments[0], 'Zentile')"),
        )
        for name, screen in SCREENS:
            with self.subTest(name):
                g = self.on_screen(*screen)
                scale = self.scale_of(g)
                for what, box, script in opening:
                    with self.subTest(box=what):
                        self.js(script, LONG_NOTICE)
                        self.wait(lambda d: self.js('return arguments[0].open', self.by_id(box)))
                        measured = self.js(
                            "const d = arguments[0], r = d.getBoundingClientRect();"
                            "const s = new DOMMatrix(getComputedStyle(d).transform).a;"
                            "return { scale: s, width: (r.right - r.left) / s,"
                            " rect: [r.left, r.top, r.right, r.bottom] };",
                            self.by_id(box),
                        )
                        lines = self.js(TEXT_LINES, self.by_id('boxText' if box == 'box' else 'askPrompt'))
                        self.driver.switch_to.active_element.send_keys(Keys.ESCAPE)
                        self.wait(lambda d: not self.js('return arguments[0].open', self.by_id(box)))
                        # Broken only between words, never before a mark or ending.
                        self.assertGreater(len(lines), 1, 'the text is meant to wrap')
                        for line, between_words in lines:
                            self.assertTrue(between_words and line[0] not in NO_LINE_START, 'a line %r' % line)
                        # Its widest: the screen less the margins, at the game's scale.
                        widest = (g['view'][0] - 2 * MARGIN) / scale
                        self.assertLessEqual(
                            measured['width'],
                            widest + 0.05,
                            '%s %s wide, its border included, '
                            'wider than its widest %s' % (what, measured['width'], widest),
                        )
                        self.assertAlmostEqual(
                            measured['scale'],
                            scale,
                            delta=1e-4,
                            msg='%s drawn at %s, the game at %s' % (what, measured['scale'], scale),
                        )
                        self.assertInside(measured['rect'], g['view'], what)

    def box_scale(self, dialog):
        return (self.rect(dialog)[2] - self.rect(dialog)[0]) / self.js('return arguments[0].offsetWidth', dialog)

    def assertCentredOnTheGame(self, dialog):
        box, game = self.rect(dialog), self.geometry()['game']
        for low, high in ((0, 2), (1, 3)):
            self.assertLessEqual(
                abs((box[low] + box[high]) - (game[low] + game[high])) / 2, 1, 'box %s, game %s' % (box, game)
            )

    def test_turning_the_phone_in_a_box_keeps_it_usable(self):
        self.on_screen(*PORTRAIT)
        self.start(3, 2)
        self.open_password_box()
        field = self.by_id('askInput')
        field.send_keys('wi')
        # Sideways, upright, then upright above an on-screen keyboard's height.
        for screen in (LANDSCAPE, PORTRAIT, (390, 420, 3, True)):
            with self.subTest(screen=screen):
                self.emulate(*screen)
                self.assertInside(self.rect(self.by_id('ask')), self.geometry()['view'], 'the password box')
                self.assertEqual(self.js('return document.activeElement.id'), 'askInput')
                self.assertCentredOnTheGame(self.by_id('ask'))
        field.send_keys('pe')
        self.assertEqual(field.get_attribute('value'), 'wipe')  # nothing typed lost or doubled
        field.send_keys(Keys.ESCAPE)
        self.wait(lambda d: not self.js("return document.getElementById('ask').open"))
        self.settle()
        self.assertEqual(self.status(), ('S321', turns(1)))

    def test_the_fit_itself_moves_open_boxes(self):
        """Boxes in place as soon as the page has fitted to a resize that no
        visualViewport event follows."""
        for name, opening, box in (
            ('password box', 'mnuPass', 'ask'),
            ('version dialog', 'mnuVer', 'frmVersion'),
        ):
            with self.subTest(name):
                self.emulate(*PORTRAIT)
                with self.before_the_page(NO_VISUAL_VIEWPORT_EVENTS):
                    self.open_page()
                self.choose(opening)
                self.wait(lambda d: self.js('return arguments[0].open', self.by_id(box)))
                for screen in (LANDSCAPE, (390, 420, 3, True)):
                    self.emulate(*screen)
                    self.assertInside(self.rect(self.by_id(box)), self.geometry()['view'], name)
                    if box == 'ask':
                        self.assertCentredOnTheGame(self.by_id(box))

    def test_turning_the_phone_with_a_menu_open_keeps_it_usable(self):
        self.on_screen(*PORTRAIT)
        self.choose('mnu3_3')
        self.emulate(*LANDSCAPE)
        menubar = self.by_id('menubar')
        caption = shared_cases.menu_captions('mnu3_3_2c')[-1]
        item = self.menu_item(caption, menubar)
        self.assertTrue(item.is_displayed())
        self.assertInside(self.rect(item), self.geometry()['view'], caption)
        item.click()
        self.settle()
        self.assertEqual(self.status(), ('S321', turns(1)))

    def test_a_tap_after_a_refit_presses_once_where_it_lands(self):
        self.on_screen(*PORTRAIT)
        self.start(7, 2)
        for turn, screen in enumerate((LANDSCAPE, PORTRAIT, DESKTOP), start=2):
            with self.subTest(screen=screen):
                self.emulate(*screen)
                # The cell under the point the page reports for it takes the tap, once.
                cell = self.cells()[24][0]
                left, top, right, bottom = self.rect(cell)
                x, y = (left + right) / 2, (top + bottom) / 2
                self.assertEqual(self.js('return document.elementFromPoint(arguments[0], arguments[1])', x, y), cell)
                if screen[3]:
                    for kind in ('touchStart', 'touchEnd'):
                        self.driver.execute_cdp_cmd(
                            'Input.dispatchTouchEvent',
                            {'type': kind, 'touchPoints': [{'x': x, 'y': y}] if kind == 'touchStart' else []},
                        )
                else:
                    cell.click()
                self.settle()
                self.assertEqual(self.status()[1], turns(turn))


if __name__ == '__main__':
    page_test.run_tests(__doc__)

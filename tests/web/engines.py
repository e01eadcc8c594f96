# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT

"""The browser engines the page is tested in, behind one interface:
Chromium (Blink) through chromedriver, WebKitGTK's MiniBrowser through
WebKitWebDriver (WebKit, the engine of every browser on an iPhone), and
Firefox ESR (Gecko) over WebDriver BiDi, which it speaks itself. Each starts
with a fresh profile that quit() removes, headless where the engine can be
(WebKitGTK needs an X display), with nothing that talks to the network on
its own.

engine.driver is Selenium's WebDriver or, for Firefox, bidi.Driver, which
has the methods of it that the page's tests use. What not every engine can
do is named below; engine.cannot_do(what) says why an engine cannot."""
import contextlib
import json
import os
import shutil
import subprocess
import tempfile
import time

from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.remote.webdriver import WebDriver as RemoteWebDriver
from selenium.webdriver.remote.webelement import WebElement
from selenium.webdriver.webkitgtk.options import Options as WebKitOptions
from selenium.webdriver.webkitgtk.service import Service as WebKitService

import bidi
import browser
from browser import Browser

ENGINES = ('chromium', 'firefox', 'webkit')

DEVICE_SCALE = 'device scales other than its display\'s'
TOUCH = 'touch input'
COARSE_POINTER = 'a finger for the page\'s pointer, (pointer: coarse)'
EARLY_ERRORS = 'script errors while the page loads'
BEFORE_PAGE = 'a script before the page\'s own'
INSTALL_CHECK = 'the app\'s install check'
WINDOW_FOCUS = 'a window with the system\'s focus, for :focus'

# The view every test starts in: under twice the game's size, so that the
# page shows it at its own size.
DEFAULT_VIEW = (420, 560)

# Script errors and console.error lines, gathered by the page itself where
# the driver reads no console.
ERROR_HOOK = """
if (!window.zentileTestErrors) {
  window.zentileTestErrors = [];
  addEventListener('error', (e) => zentileTestErrors.push('error: ' + e.message));
  addEventListener('unhandledrejection', (e) => zentileTestErrors.push('rejection: ' + e.reason));
  const error = console.error;
  console.error = (...parts) => { zentileTestErrors.push('console: ' + parts.join(' ')); error.apply(console, parts); };
}
"""


class ViewUnavailable(Exception):
    """The engine cannot make a view of the size asked for."""


class Engine:
    name = None
    can = ()
    why_not = {}

    def __init__(self, scale):
        self.driver = None
        self.scale = scale
        self.folder = tempfile.mkdtemp(prefix='zentile-%s-' % self.name)

    def cannot_do(self, what):
        """Why the engine cannot do what, or None when it can."""
        return None if what in self.can else self.why_not[what]

    @property
    def version(self):
        caps = self.driver.capabilities
        return '%s %s' % (caps.get('browserName'), caps.get('browserVersion'))

    def open(self, url):
        self.driver.get(url)

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def run_async(self, script, *args):
        """Runs script as the body of an async function and returns its result."""
        return browser.run_async(self.driver, script, *args)

    def view(self):
        """The page's view in CSS pixels and its device pixel ratio."""
        return self.js(
            'return [document.documentElement.clientWidth, document.documentElement.clientHeight,' ' devicePixelRatio]'
        )

    def set_view(self, width, height, ratio=None, touch=False):
        """Makes the page's view width × height CSS pixels, at that device
        pixel ratio (None: the display's) and with a finger for its pointer,
        as far as the engine can (see can); ViewUnavailable for a size it
        cannot make."""
        raise NotImplementedError

    def reset_view(self):
        self.set_view(*DEFAULT_VIEW)

    def screenshot(self, element=None):
        """A PNG of the view, or of element."""
        return element.screenshot_as_png if element else self.driver.get_screenshot_as_png()

    def hover(self, x, y):
        """The mouse moved to (x, y) of the view, no button pressed."""
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(round(x), round(y))
        actions.perform()

    def tap(self, x, y):
        """A finger down and up at (x, y) of the view."""
        finger = PointerInput(interaction.POINTER_TOUCH, 'finger')
        actions = ActionBuilder(self.driver, mouse=finger)
        actions.pointer_action.move_to_location(round(x), round(y)).pointer_down().pointer_up()
        actions.perform()

    def accessible_is(self, element, role, name):
        """Whether the engine gives element that role and name for assistive technology."""
        return (element.aria_role, element.accessible_name) == (role, name)

    def console_errors(self):
        """The page's script errors and console.error lines since the last call."""
        raise NotImplementedError

    @contextlib.contextmanager
    def before_page(self, source):
        """Runs source in every page opened inside the block, before the page's own scripts."""
        raise NotImplementedError
        yield

    def quit(self):
        try:
            if self.driver:
                self.driver.quit()
        finally:
            self.driver = None
            self.driver_ended()
            shutil.rmtree(self.folder, ignore_errors=True)

    def driver_ended(self):
        """Ends what the driver leaves running, before the profile goes."""


class Chromium(Engine):
    name = 'chromium'
    can = (DEVICE_SCALE, TOUCH, COARSE_POINTER, EARLY_ERRORS, BEFORE_PAGE, INSTALL_CHECK, WINDOW_FOCUS)

    def __init__(self, scale):
        super().__init__(scale)
        self.browser = Browser(*DEFAULT_VIEW, scale=scale)
        self.driver = self.browser.driver
        self.cdp = self.driver.execute_cdp_cmd
        self.reset_view()

    def set_view(self, width, height, ratio=None, touch=False):
        self.cdp('Emulation.setTouchEmulationEnabled', {'enabled': touch, 'maxTouchPoints': 5 if touch else 1})
        self.cdp(
            'Emulation.setDeviceMetricsOverride',
            {
                'width': width,
                'height': height,
                'deviceScaleFactor': ratio or 0,
                'mobile': touch,
                'screenOrientation': {
                    'type': 'portraitPrimary' if height >= width else 'landscapePrimary',
                    'angle': 0 if height >= width else 90,
                },
            },
        )

    def console_errors(self):
        return browser.script_errors(self.driver)

    @contextlib.contextmanager
    def before_page(self, source):
        script = self.cdp('Page.addScriptToEvaluateOnNewDocument', {'source': source})
        try:
            yield
        finally:
            self.cdp('Page.removeScriptToEvaluateOnNewDocument', {'identifier': script['identifier']})

    def install_errors(self):
        return self.cdp('Page.getInstallabilityErrors', {})['installabilityErrors']

    def quit(self):
        try:
            self.browser.quit()
        finally:
            shutil.rmtree(self.folder, ignore_errors=True)


# A test profile's preferences on top of those Firefox sets itself once its
# remote agent is on: no updates, studies, reports, remote settings or
# connection checks; touch events for the finger of input.performActions.
FIREFOX_PREFS = {
    'app.update.disabledForTesting': True,
    'app.normandy.enabled': False,
    'browser.shell.checkDefaultBrowser': False,
    'browser.startup.homepage_override.mstone': 'ignore',
    'browser.safebrowsing.malware.enabled': False,
    'browser.safebrowsing.phishing.enabled': False,
    'browser.safebrowsing.downloads.enabled': False,
    'browser.region.update.enabled': False,
    'browser.search.update': False,
    'datareporting.healthreport.uploadEnabled': False,
    'datareporting.policy.dataSubmissionEnabled': False,
    'extensions.update.enabled': False,
    'network.captive-portal-service.enabled': False,
    'network.connectivity-service.enabled': False,
    'network.dns.disablePrefetch': True,
    'network.prefetch-next': False,
    'services.settings.server': 'data:,',
    'toolkit.telemetry.server': 'data:,',
    'dom.w3c_touch_events.enabled': 1,
}


class Firefox(Engine):
    name = 'firefox'
    can = (DEVICE_SCALE, TOUCH, EARLY_ERRORS, BEFORE_PAGE)
    why_not = {
        COARSE_POINTER: 'WebDriver BiDi in Firefox emulates no touch screen',
        INSTALL_CHECK: 'Firefox on the desktop installs no web apps',
        WINDOW_FOCUS: 'headless Firefox\'s window never has the focus: :focus matches nothing, and Return or'
        ' Space on a focused button does not press it',
    }

    def __init__(self, scale, binary='/usr/bin/firefox-esr'):
        super().__init__(scale)
        profile = os.path.join(self.folder, 'profile')
        os.mkdir(profile)
        with open(os.path.join(profile, 'user.js'), 'w', encoding='utf-8') as prefs:
            scaled = {'layout.css.devPixelsPerPx': str(scale)} if scale != 1 else {}
            for name, value in dict(FIREFOX_PREFS, **scaled).items():
                prefs.write('user_pref(%s, %s);\n' % (json.dumps(name), json.dumps(value)))
        self.log = open(os.path.join(self.folder, 'firefox.log'), 'wb')
        self.process = subprocess.Popen(
            [binary, '--headless', '--no-remote', '--profile', profile, '--remote-debugging-port=0', 'about:blank'],
            stdout=self.log,
            stderr=subprocess.STDOUT,
            stdin=subprocess.DEVNULL,
            env=dict(os.environ, HOME=self.folder, MOZ_CRASHREPORTER_DISABLE='1'),
        )
        try:
            self.driver = bidi.Driver(self._listening(profile))
            self.reset_view()
        except BaseException:
            self.quit()
            raise

    def _listening(self, profile):
        """The BiDi address, once Firefox has written it into the profile."""
        written = os.path.join(profile, 'WebDriverBiDiServer.json')
        deadline = time.monotonic() + 120
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise RuntimeError('Firefox ended with %s before it listened' % self.process.returncode)
            try:
                with open(written, encoding='utf-8') as f:
                    server = json.load(f)
                return 'ws://%s:%d/session' % (server['ws_host'], server['ws_port'])
            except (OSError, ValueError, KeyError):
                time.sleep(0.1)
        raise RuntimeError('Firefox did not listen for WebDriver BiDi')

    def set_view(self, width, height, ratio=None, touch=False):
        self.driver.set_viewport(width, height, ratio)

    def hover(self, x, y):
        self.driver.hover(x, y)

    def tap(self, x, y):
        self.driver.tap(x, y)

    def accessible_is(self, element, role, name):
        # BiDi reads no computed role or name, but finds the nodes that have them.
        return element in self.driver.locate_accessible(role, name)

    def console_errors(self):
        # Firefox at times logs a download that the page gave up while the
        # service worker answered it (a picture whose source the fit has
        # replaced): the network's, as Chromium's failed downloads, not a
        # script's error.
        return [
            '%s: %s' % (e.get('type'), e.get('text'))
            for e in self.driver.log_entries()
            if e.get('level') == 'error' and not e.get('text', '').startswith('Failed to load ‘')
        ]

    @contextlib.contextmanager
    def before_page(self, source):
        script = self.driver.add_preload_script(source)
        try:
            yield
        finally:
            self.driver.remove_preload_script(script)

    def driver_ended(self):
        try:
            self.process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.log.close()


MINIBROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser'

# MiniBrowser's toolbar keeps its window wider than a phone; drawn tiny, it
# lets the view down to 290 CSS pixels.
GTK_CSS = (
    'entry, button, image, label {'
    ' min-width: 0; min-height: 0; padding: 0; margin: 0; border: 0; font-size: 1px; }\n'
)


class WebKitElement(WebElement):
    @property
    def text(self):
        # WebKitWebDriver's own gives nothing for some shown text, such as
        # the status bar's; Selenium's text rules, as bidi.Element reads it.
        return self.parent.execute_script(bidi.ELEMENT_TEXT, self)


class WebKit(Engine):
    name = 'webkit'
    can = (WINDOW_FOCUS,)
    why_not = {
        DEVICE_SCALE: 'WebDriver classic emulates no device scale; WebKitGTK draws at GDK_SCALE\'s',
        TOUCH: 'WebKitWebDriver sends a touch pointer\'s actions as the mouse\'s in WebKitGTK',
        COARSE_POINTER: 'WebDriver classic emulates no touch screen',
        EARLY_ERRORS: 'WebKitWebDriver reads no console; the page gathers its errors from its load on',
        BEFORE_PAGE: 'WebDriver classic runs no script before the page\'s own',
        INSTALL_CHECK: 'WebKitGTK installs no web apps',
    }

    def __init__(self, scale):
        super().__init__(scale)
        home = os.path.join(self.folder, 'home')
        os.makedirs(os.path.join(home, 'config', 'gtk-3.0'))
        with open(os.path.join(home, 'config', 'gtk-3.0', 'gtk.css'), 'w', encoding='utf-8') as css:
            css.write(GTK_CSS)
        env = dict(
            os.environ,
            HOME=home,
            XDG_CONFIG_HOME=os.path.join(home, 'config'),
            XDG_DATA_HOME=os.path.join(home, 'data'),
            XDG_CACHE_HOME=os.path.join(home, 'cache'),
            GDK_SCALE=str(scale),
        )
        options = WebKitOptions()
        options.binary_location = MINIBROWSER
        # Any address but this machine's goes to a closed port.
        for argument in (
            '--automation',
            '--proxy=http://127.0.0.1:9',
            '--ignore-host=127.0.0.1',
            '--ignore-host=localhost',
        ):
            options.add_argument(argument)
        # Selenium's WebKitGTK class passes no environment to the driver.
        self.service = WebKitService(
            '/usr/bin/WebKitWebDriver', log_path=os.path.join(self.folder, 'webkit.log'), env=env
        )
        self.service.start()
        self.errors = []
        try:
            self.driver = RemoteWebDriver(command_executor=self.service.service_url, options=options)
            self.driver._web_element_cls = WebKitElement
            self.reset_view()
        except BaseException:
            self.quit()
            raise

    def _focus_window(self):
        """Gives the browser's window the X server's focus, which nothing
        else does without a window manager: else the page never has it, and
        :focus matches nothing."""
        (browser,) = _children(self.service.process.pid)
        subprocess.run(
            [
                'xdotool',
                'search',
                '--sync',
                '--all',
                '--pid',
                str(browser),
                '--name',
                r'^\[Automation\]',
                'windowfocus',
                '--sync',
            ],
            check=True,
            stdout=subprocess.DEVNULL,
            timeout=60,
        )

    def open(self, url):
        self.errors += self._page_errors()
        self.driver.get(url)
        self.js(ERROR_HOOK)
        if not self.js('return document.hasFocus()'):  # another browser on the display took it
            self._focus_window()

    def _page_errors(self):
        return (
            self.js('const e = window.zentileTestErrors || []; window.zentileTestErrors = []; return e;')
            if self.js('return !!window.zentileTestErrors')
            else []
        )

    def console_errors(self):
        errors, self.errors = self.errors + self._page_errors(), []
        return errors

    def set_view(self, width, height, ratio=None, touch=False):
        """Sizes the window so that its web view is width × height."""
        for _ in range(3):
            view = self.view()
            if view[:2] == [width, height]:
                return
            size = self.driver.get_window_size()
            self.driver.set_window_size(size['width'] + width - view[0], size['height'] + height - view[1])
            # The page sees the new size once the X server's answer has come
            # back; a window already at its smallest does not change.
            deadline = time.monotonic() + 3
            while self.view() == view and time.monotonic() < deadline:
                time.sleep(0.05)
            if self.view() == view:
                break
        raise ViewUnavailable('the view stays %d×%d' % tuple(self.view()[:2]))

    def tap(self, x, y):
        raise NotImplementedError(self.why_not[TOUCH])

    def quit(self):
        try:
            super().quit()
        finally:
            self.service.stop()


def _children(pid):
    """The processes whose parent is pid."""
    children = []
    for entry in os.listdir('/proc'):
        try:
            with open('/proc/%s/stat' % entry, encoding='utf-8') as stat:
                parent = int(stat.read().rsplit(')', 1)[1].split()[1])
        except (OSError, ValueError, IndexError):
            continue
        if parent == pid:
            children.append(int(entry))
    return children


def start(name, scale=1):
    """An engine by name, its view DEFAULT_VIEW on a display of scale
    device pixels per CSS pixel (a whole number, for WebKitGTK)."""
    return {'chromium': Chromium, 'firefox': Firefox, 'webkit': WebKit}[name](scale)

# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT

"""Debian's headless Chromium driven through chromium-driver, with a fresh
profile and nothing that talks to the network on its own; what every page
test and the random player read from a browser the same way: the page's
script errors, and a script that awaits."""
import shutil
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

CHROMIUM_FLAGS = [
    '--headless',
    '--no-sandbox',
    '--disable-gpu',
    '--disable-quic',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
]


class Browser:
    def __init__(self, width=420, height=560, scale=1):
        self.profile = tempfile.mkdtemp(prefix='zentile-chromium-')
        options = webdriver.ChromeOptions()
        options.binary_location = '/usr/bin/chromium'
        for flag in CHROMIUM_FLAGS:
            options.add_argument(flag)
        options.add_argument('--user-data-dir=' + self.profile)
        # Under twice the game's size by default, so that the page shows it at its own size.
        options.add_argument('--window-size=%d,%d' % (width, height))
        options.add_argument('--force-device-scale-factor=%d' % scale)
        options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
        self.driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)

    def quit(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self.profile, ignore_errors=True)


def script_errors(driver):
    """Chromium's script errors and console.error lines since the last call.
    A failed download is logged by the network, not by a script: the tests
    see a file the site lacks at the server (PageServer.missing), and a
    broken answer they serve in what the page makes of it."""
    return [
        entry['message']
        for entry in driver.get_log('browser')
        if entry['level'] == 'SEVERE' and entry.get('source') != 'network'
    ]


def run_async(driver, script, *args):
    """Runs script as the body of an async function and returns its result."""
    return driver.execute_async_script(
        'const done = arguments[arguments.length - 1];'
        '(async () => {' + script + '})(...arguments).then(done, (e) => done("error: " + e));',
        *args
    )

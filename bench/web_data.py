#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT

"""What a first visit of the web page costs a device (not a test): every byte
the host sends until the service worker has kept the site, by screen, and on
a slow mobile line the time to the title and until the site is kept.

    bash scripts/web.sh --build-only
    bench/web_data.py [SITE...]     # build-web/site by default; another
                                    # build's site folder beside it, such as main's

Each visit is a fresh browser profile (no HTTP cache, no worker) served by the
tests' server, which compresses text as a real host does and counts what it
sends, headers included. The site counts as kept once its worker is active
and, in builds whose page names the pictures it keeps, the worker has said it
keeps them. The slow line is 400 kbit/s shared by every answer, each answer
400 ms late."""
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'web'))
from browser import Browser  # noqa: E402
from page_server import PageServer  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
SCREENS = [  # name, width, height, device pixels per CSS pixel, touch
    ('phone 390x844 at 3', 390, 844, 3, True),
    ('phone 844x390 at 3', 844, 390, 3, True),
    ('desktop 1280x800 at 1', 1280, 800, 1, False),
    ('desktop 1280x800 at 2', 1280, 800, 2, False),
]
SLOW_LINE = (400_000, 0.4)

# Resolves with the page's clock once the site is kept: the worker active
# and, where the page names its pictures, the worker's word that it keeps them.
KEPT = """
const done = arguments[arguments.length - 1];
(async () => {
  for (;;) {
    const registration = await navigator.serviceWorker.getRegistration();
    const active = registration && registration.active && registration.active.state === 'activated';
    const named = typeof zentilePage.pictureFiles !== 'function' || !!document.body.dataset.kept;
    if (active && named)
      return performance.now();
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
})().then(done);
"""

TITLE = """
const done = arguments[arguments.length - 1];
(async () => {
  for (;;) {
    const mark = performance.getEntriesByName('zentile-title')[0];
    if (mark)
      return mark.startTime;
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
})().then(done);
"""


def visit(site, screen, line=None):
    """A first visit on the screen: (bytes sent, time to title, time to kept) in ms."""
    _, width, height, ratio, touch = screen
    server = PageServer(site, line)
    browser = Browser()
    driver = browser.driver
    driver.set_script_timeout(600)
    try:
        driver.execute_cdp_cmd(
            'Emulation.setTouchEmulationEnabled', {'enabled': touch, 'maxTouchPoints': 5 if touch else 1}
        )
        driver.execute_cdp_cmd(
            'Emulation.setDeviceMetricsOverride',
            {'width': width, 'height': height, 'deviceScaleFactor': ratio, 'mobile': touch},
        )
        driver.get(server.url)
        title = driver.execute_async_script(TITLE)
        kept = driver.execute_async_script(KEPT)
        # Then until the host has been quiet for two seconds.
        sent, quiet_since = server.bytes_sent, time.time()
        while time.time() - quiet_since < 2:
            time.sleep(0.2)
            if server.bytes_sent != sent:
                sent, quiet_since = server.bytes_sent, time.time()
        return sent, title, kept
    finally:
        browser.quit()
        server.stop()


def main():
    sites = sys.argv[1:] or [os.path.join(ROOT, 'build-web', 'site')]
    names = [os.path.relpath(s, ROOT) if s.startswith(os.path.abspath(ROOT)) else s for s in sites]
    print('first visit, all bytes sent until the site is kept (KB = 1024 B):')
    print('  %-24s' % '' + ''.join('%16s' % n[-16:] for n in names))
    for screen in SCREENS:
        row = [visit(site, screen)[0] for site in sites]
        print('  %-24s' % screen[0] + ''.join('%13.1f KB' % (b / 1024) for b in row))
    print('on a %d kbit/s line, %d ms per answer, %s:' % (SLOW_LINE[0] / 1000, SLOW_LINE[1] * 1000, SCREENS[0][0]))
    for name, site in zip(names, sites):
        sent, title, kept = visit(site, SCREENS[0], SLOW_LINE)
        print(
            '  %-24s title %5.2f s, site kept %6.2f s after it (%.1f KB)'
            % (name[-24:], title / 1000, (kept - title) / 1000, sent / 1024)
        )


if __name__ == '__main__':
    main()

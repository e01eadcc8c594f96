#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT

"""What a first visit of the web page costs a device, and how soon a game
starts on a slow line (not a test):

    bash scripts/web.sh --build-only
    bench/web_data.py [SITE...]     # build-web/site by default; another
                                    # build's site folder beside it, such as main's

- every byte the host sends from a first visit until the service worker has
  kept the site, on a phone and a desktop, from a host that compresses text
  and from one that does not, and the files it sent more than once;
- on a 400 kbit/s line shared by every answer, each answer 400 ms late, from
  a host that does not compress, on the phone: the time to the title and
  from the title until the site is kept; a game start (3x3, two colours)
  on a first visit clicked 2 s after the title, as a player who goes
  straight through the menus (the worker is installing then), and clicked
  as the worker becomes active and downloads the pictures; and one at the
  title of a repeat visit once the site is kept; each from the click until
  the board shows.

Each first visit is a fresh browser profile (no HTTP cache, no worker)
served by the tests' server, which counts what it sends, headers included.
The site counts as kept once its worker is active and, in builds whose page
names the pictures it keeps, the worker has said it keeps them."""
import collections
import os
import re
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'web'))
from browser import Browser  # noqa: E402
from page_server import PageServer  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
SCREENS = [  # name, width, height, device pixels per CSS pixel, touch
    ('phone 390x844 at 3', 390, 844, 3, True),
    ('desktop 1280x800 at 1', 1280, 800, 1, False),
]
HOSTS = [('compressing', True), ('not compressing', False)]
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

# A 3x3 game of two colours chosen from the menu, once the page is ready
# (WHEN, a script that resolves when it is): the milliseconds from the click
# to the first frame that shows its nine cells.
START = """
const done = arguments[arguments.length - 1];
const field = document.getElementById('picField');
(async () => {
  await (WHEN);
  const clicked = performance.now();
  document.querySelector('[data-item="3"]').click();
  while (field.hidden || field.querySelectorAll('.cell:not([hidden])').length !== 9)
    await new Promise((resolve) => requestAnimationFrame(resolve));
  return performance.now() - clicked;
})().then(done);
"""
AT_ONCE = 'undefined'
AFTER_TWO_SECONDS = 'new Promise((resolve) => setTimeout(resolve, 2000))'
# The worker active: the page names its pictures and the worker downloads them.
WORKER_ACTIVE = 'navigator.serviceWorker.ready'


def open_browser(screen):
    _, width, height, ratio, touch = screen
    browser = Browser()
    driver = browser.driver
    driver.set_script_timeout(600)
    driver.execute_cdp_cmd(
        'Emulation.setTouchEmulationEnabled', {'enabled': touch, 'maxTouchPoints': 5 if touch else 1}
    )
    driver.execute_cdp_cmd(
        'Emulation.setDeviceMetricsOverride',
        {'width': width, 'height': height, 'deviceScaleFactor': ratio, 'mobile': touch},
    )
    return browser


def until_quiet(server):
    """Waits until the host has sent nothing for two seconds; returns all it has sent."""
    sent, quiet_since = server.bytes_sent, time.time()
    while time.time() - quiet_since < 2:
        time.sleep(0.2)
        if server.bytes_sent != sent:
            sent, quiet_since = server.bytes_sent, time.time()
    return sent


def first_visit(site, screen, compress):
    """A first visit until the site is kept: (bytes sent, {path: times sent in full})."""
    server = PageServer(site, compress=compress)
    browser = open_browser(screen)
    try:
        browser.driver.get(server.url)
        browser.driver.execute_async_script(TITLE)
        browser.driver.execute_async_script(KEPT)
        sent = until_quiet(server)
        # The page asked for at its folder's address is index.html.
        full = collections.Counter(
            re.sub(r'/$', '/index.html', path.split('?')[0]) for path, status, _ in server.answered if status == 200
        )
        return sent, full
    finally:
        browser.quit()
        server.stop()


def slow_visits(site):
    """On the slow line, the phone, in seconds: the title and the site kept
    after it, then a start at the title of a repeat visit; in fresh profiles,
    a start 2 s after the title and one as the worker becomes active."""
    times = {}
    server = PageServer(site, SLOW_LINE, compress=False)
    browser = open_browser(SCREENS[0])
    driver = browser.driver
    try:
        driver.get(server.url)
        times['title'] = driver.execute_async_script(TITLE) / 1000
        times['kept after the title'] = driver.execute_async_script(KEPT) / 1000 - times['title']
        until_quiet(server)
        driver.get(server.url)
        driver.execute_async_script(TITLE)
        times['start, repeat visit'] = driver.execute_async_script(START.replace('WHEN', AT_ONCE)) / 1000
    finally:
        browser.quit()
        server.stop()
    for name, when in (('start 2 s after the title', AFTER_TWO_SECONDS), ('start, worker active', WORKER_ACTIVE)):
        server = PageServer(site, SLOW_LINE, compress=False)
        browser = open_browser(SCREENS[0])
        try:
            browser.driver.get(server.url)
            browser.driver.execute_async_script(TITLE)
            times[name] = browser.driver.execute_async_script(START.replace('WHEN', when)) / 1000
        finally:
            browser.quit()
            server.stop()
    return times


def main():
    sites = sys.argv[1:] or [os.path.join(ROOT, 'build-web', 'site')]
    names = [os.path.relpath(s, ROOT) if os.path.abspath(s).startswith(os.path.abspath(ROOT)) else s for s in sites]
    print('first visit, all bytes sent until the site is kept (KB = 1024 B):')
    print('  %-44s' % '' + ''.join('%20s' % n[-19:] for n in names))
    twice = {}
    for screen in SCREENS:
        for host, compress in HOSTS:
            row = []
            for name, site in zip(names, sites):
                sent, full = first_visit(site, screen, compress)
                row.append(sent)
                twice[(name, screen[0], host)] = sorted(p for p, n in full.items() if n > 1)
            print('  %-44s' % ('%s, %s host' % (screen[0], host)) + ''.join('%17.1f KB' % (b / 1024) for b in row))
    print('sent in full more than once:')
    for (name, screen, host), paths in twice.items():
        print('  %s, %s, %s host: %s' % (name, screen, host, ' '.join(paths) or 'none'))
    print(
        'on a %d kbit/s line, %d ms per answer, a host that does not compress, %s (s):'
        % (SLOW_LINE[0] / 1000, SLOW_LINE[1] * 1000, SCREENS[0][0])
    )
    rows = [slow_visits(site) for site in sites]
    print('  %-24s' % '' + ''.join('%20s' % n[-19:] for n in names))
    for measure in rows[0]:
        print('  %-24s' % measure + ''.join('%18.2f s' % r[measure] for r in rows))


if __name__ == '__main__':
    main()

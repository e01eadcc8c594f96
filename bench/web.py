#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT

"""Size and speed of the web page (not a test): bash scripts/web.sh --build-only,
then bench/web.py [--worker-only] [RUNS [SITE...]]; SITE is another build's site
folder (build-web/site by default), such as the previous main's. With several,
the first is measured in full and the service worker's visits of all are
taken in turn in the same runs; --worker-only measures those alone.

- the gzip size (level 9) of what a visit downloads besides the pictures:
  the HTML with the page's script, the module's glue and the module in it
  (files of their own in older builds: zentile-page.js, zentile.js,
  zentile.wasm), the CSS and the title's font;
- time to the title screen against a plain static page of the same look
  (the page's HTML and CSS without any script, and without the preloads
  that older builds made of the module's files), both from the same local
  server in the same browser, loads taken in turn; the ratio is the median
  of each page load against the plain load beside it, which a machine whose
  speed drifts during the run moves far less than a ratio of medians;
- the CPU the page uses on the title screen after the attract loop's reset, over 10 s;
- a click on a 7x7 cell: the time until the board is updated, which is
  before the browser draws its next frame (16.7 ms at 60 Hz);
- the service worker (worker_visits): time to the title of a repeat visit
  served by the worker against the plain page's first visit, right after
  the worker's install and again once the browser has stopped the worker
  (a player who comes back later), and of a first visit with and without
  the worker."""
import gzip
import os
import re
import shutil
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'web'))
from browser import Browser  # noqa: E402
from page_server import PageServer, reply  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
WORKER_ONLY = '--worker-only' in sys.argv
ARGS = [a for a in sys.argv[1:] if a != '--worker-only']
RUNS = int(ARGS[0]) if ARGS else 15
SITES = ARGS[1:] or [os.path.join(ROOT, 'build-web', 'site')]
SITE = SITES[0]
DOWNLOADS = ['index.html', 'zentile-page.js', 'zentile.css', 'zentile.js', 'zentile.wasm', 'fonts/zentile-title.woff2']


def sizes():
    rows = []
    for name in DOWNLOADS:
        if not os.path.exists(os.path.join(SITE, name)):  # not in every build: the font, the page's script
            continue
        with open(os.path.join(SITE, name), 'rb') as f:
            data = f.read()
        rows.append((name, len(data), len(gzip.compress(data, 9))))
    return rows


def plain_site(site=SITE):
    """The site with a plain page: the title screen in HTML and CSS alone."""
    folder = tempfile.mkdtemp(prefix='zentile-plain-')
    shutil.copytree(site, folder, dirs_exist_ok=True)
    with open(os.path.join(site, 'index.html'), encoding='utf-8') as f:
        page = f.read()
    page = re.sub(r'<script\b.*?</script>\n?', '', page, flags=re.S)
    page = re.sub(r'<link rel="preload"[^>]* as="(script|fetch)"[^>]*>\n?', '', page)
    page = page.replace(
        '</body>', "<script>addEventListener('load', () => performance.mark('zentile-title'))</script></body>"
    )
    with open(os.path.join(folder, 'plain.html'), 'w', encoding='utf-8') as f:
        f.write(page)
    return folder


def time_to_title(driver, url):
    driver.get(url)
    deadline = time.time() + 10
    while time.time() < deadline:
        marks = driver.execute_script("return performance.getEntriesByName('zentile-title').map(m => m.startTime)")
        if marks:
            return marks[0]
        time.sleep(0.01)
    raise RuntimeError('no title at ' + url)


def main():
    runs = RUNS
    rows = sizes()
    total = sum(r[2] for r in rows)
    print('gzip -9 sizes:')
    for name, raw, packed in rows:
        print('  %-16s %7d B  %6d B gzip' % (name, raw, packed))
    print('  %-16s %7d B  %6d B gzip (%.1f KB; target 60 KB)' % ('total', sum(r[1] for r in rows), total, total / 1024))

    folder = plain_site()
    server = PageServer(folder)
    browser = Browser()
    driver = browser.driver
    driver.execute_cdp_cmd('Network.enable', {})
    driver.execute_cdp_cmd('Network.setCacheDisabled', {'cacheDisabled': True})
    driver.execute_cdp_cmd('Network.setBypassServiceWorker', {'bypass': True})  # every visit a first one
    try:
        page, plain = [], []
        time_to_title(driver, server.url)  # warm the browser up once
        time_to_title(driver, server.url + 'plain.html')
        for run in range(runs):
            pair = [(page, server.url), (plain, server.url + 'plain.html')]
            for times, url in pair if run % 2 == 0 else pair[::-1]:  # in both orders
                times.append(time_to_title(driver, url))
        mp, ms = statistics.median(page), statistics.median(plain)
        ratio = statistics.median(a / b for a, b in zip(page, plain))
        print(
            'time to title, median of %d: page %.1f ms, plain page %.1f ms; page / plain page %.2f x (target 1.3 x)'
            % (runs, mp, ms, ratio)
        )

        # The loop's reset: the title stands its seven seconds, the slideshow
        # starts, and a click on the picture brings the title back with the
        # counters at zero.
        time_to_title(driver, server.url)
        deadline = time.time() + 20
        while not driver.execute_script("return !document.getElementById('imgOpening').hidden"):
            if time.time() > deadline:
                raise RuntimeError('no slideshow')
            time.sleep(0.1)
        driver.execute_script("document.getElementById('imgOpening').click()")
        driver.execute_cdp_cmd('Performance.enable', {})

        def metric():
            return {m['name']: m['value'] for m in driver.execute_cdp_cmd('Performance.getMetrics', {})['metrics']}

        time.sleep(1)
        before = metric()
        time.sleep(10)
        after = metric()
        busy = after['TaskDuration'] - before['TaskDuration']
        script = after['ScriptDuration'] - before['ScriptDuration']
        print(
            'title after the loop\'s reset, 10 s (ten 1 s ticks): %.1f ms of tasks (%.3f %% CPU), %.1f ms of script'
            % (busy * 1000, busy * 100 / 10, script * 1000)
        )

        driver.execute_script(
            """
            document.querySelector('[data-item="9"]').click();"""
        )
        deadline = time.time() + 10
        while driver.execute_script("return document.querySelectorAll('#picField .cell:not([hidden])').length") != 49:
            if time.time() > deadline:
                raise RuntimeError('no 7x7 board')
            time.sleep(0.05)
        timings = driver.execute_script(
            """
            const cells = [...document.querySelectorAll('#picField .cell')];
            const out = [];
            for (let i = 0; i < 40; ++i) {
                const cell = cells[24 + (i % 2)];
                const before = cells[24].className;
                const t = performance.now();
                cell.click();
                out.push([performance.now() - t, cells[24].className !== before]);
            }
            return out;"""
        )
        clicks = [t for t, changed in timings if changed]
        print(
            '7x7 click to updated board: median %.2f ms, worst %.2f ms over %d clicks (one frame: 16.7 ms)'
            % (statistics.median(clicks), max(clicks), len(clicks))
        )
    finally:
        browser.quit()
        server.stop()
        shutil.rmtree(folder, ignore_errors=True)


def worker_visits(runs):
    """Time to title of visits with the service worker, the loads of each run
    in turn in one browser with the HTTP cache off: a first visit of the site
    and the repeat visit its worker serves, and a first visit of the site
    without the worker and of the plain page, the two pairs in turn first;
    with several sites, each site's in every run, in turn first. Each run
    serves the sites from new servers: a new port is a new origin, with no
    worker or cache yet."""
    folders = [plain_site(site) for site in SITES]
    browser = Browser()
    driver = browser.driver
    driver.execute_cdp_cmd('Network.enable', {})
    driver.execute_cdp_cmd('Network.setCacheDisabled', {'cacheDisabled': True})
    driver.execute_cdp_cmd('ServiceWorker.enable', {})

    def one_run(times, site, folder, worker_first):
        served, bare = PageServer(site), PageServer(folder)
        bare.answer('/zentile-worker.js', reply(404))  # the page's registration fails: no worker
        took = {}

        def with_worker():
            took['first'] = time_to_title(driver, served.url)
            # The worker's install downloads the site once more: let it end first.
            driver.execute_async_script('navigator.serviceWorker.ready.then(() => arguments[0]())')
            took['repeat'] = time_to_title(driver, served.url)
            # A player who comes back later: the browser has stopped the idle worker.
            driver.execute_cdp_cmd('ServiceWorker.stopAllWorkers', {})
            took['repeat, stopped'] = time_to_title(driver, served.url)

        def without():
            took['first, no worker'] = time_to_title(driver, bare.url)
            took['plain page'] = time_to_title(driver, bare.url + 'plain.html')

        try:
            for part in (with_worker, without) if worker_first else (without, with_worker):
                part()
        finally:
            served.stop()
            bare.stop()
        for name, value in took.items():
            times.setdefault(name, []).append(value)

    try:
        one_run({}, SITES[0], folders[0], True)  # warm the browser up once
        times = [{} for _ in SITES]
        for run in range(runs):
            order = list(range(len(SITES)))
            order = order[run % len(order) :] + order[: run % len(order)]
            for index in order:  # the sites in turn first, each pair in both orders
                one_run(times[index], SITES[index], folders[index], (run // len(SITES)) % 2 == 0)

        def ratio(t, a, b):  # the loads of one run against each other
            return statistics.median(x / y for x, y in zip(t[a], t[b]))

        print('service worker, time to title, median of %d:' % runs)
        print('  %-66s' % '' + ''.join('%22s' % site[-21:] for site in SITES))
        for name in times[0]:
            print('  %-66s' % name + ''.join('%19.1f ms' % statistics.median(t[name]) for t in times))
        for label, a, b in (
            ('repeat visit / plain page first visit (target at most 1)', 'repeat', 'plain page'),
            ('repeat visit, worker stopped first / plain page first visit', 'repeat, stopped', 'plain page'),
            ('first visit with / without the worker (target within 5 %)', 'first', 'first, no worker'),
        ):
            print('  %-66s' % label + ''.join('%20.3f x' % ratio(t, a, b) for t in times))
    finally:
        browser.quit()
        for folder in folders:
            shutil.rmtree(folder, ignore_errors=True)


if __name__ == '__main__':
    if not WORKER_ONLY:
        main()
    worker_visits(RUNS)

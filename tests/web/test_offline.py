#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT

"""The page as an installed app in headless Chromium: the manifest accepted,
play with the server stopped after one visit, a repeat visit read from the
cache by the browser's router, the kept stage file played at once and the
host's edits taken in, a new build taken in whole with only its changed
pictures downloaded, a site in a sub-folder, the pictures kept for the
screen's density and no other, and play from the network when the service
worker cannot help.

Each test serves its own copy of the site (it edits files) to a fresh
browser profile. Usage: test_offline.py SITE_FOLDER [unittest arguments].
Exits 77 (skipped) when the folder has not been built. A new build's worker
is written by the web build's own command, ZENTILE_WRITE_WORKER (CTest sets
it), by default write-worker.sh beside the site folder."""
import hashlib
import os
import re
import shutil
import subprocess
import tempfile
import threading

import browser
import page_test
import shared_cases
from browser import Browser
from page_server import PageServer, late, reply
from page_test import CLEAR, PageTest
from shared_cases import turns

SUB_PATH = 'games/zentile/'
S321_A = b'S321\r\n1#0#0\r\n0#1#0\r\n0#0#1\r\n'
S321_B = b'S321\r\n0#0#0\r\n0#1#0\r\n0#0#0\r\n'
UNREADABLE = shared_cases.text('stageFileUnreadable')


class OfflineTest(PageTest):
    sub_path = ''

    @classmethod
    def setUpClass(cls):
        pass

    @classmethod
    def tearDownClass(cls):
        pass

    def setUp(self):
        self.open_site()

    def tearDown(self):
        self.close_site()

    def open_site(self):
        """A fresh copy of the site, its server and a browser with a fresh profile."""
        self.root = tempfile.mkdtemp(prefix='zentile-site-')
        self.site = os.path.join(self.root, self.sub_path)
        shutil.copytree(page_test.SITE, self.site, dirs_exist_ok=True)
        self.server = PageServer(self.root)
        self.running = True
        self.browser = Browser()
        self.driver = self.browser.driver
        self.page_url = self.server.url + self.sub_path

    def close_site(self):
        try:
            self.assertNoErrors(browser.script_errors(self.driver))
        finally:
            self.browser.quit()
            self.stop_server()
            shutil.rmtree(self.root, ignore_errors=True)

    def stop_server(self):
        if self.running:
            self.server.stop()
            self.running = False

    # --- Driving the browser and the worker -------------------------------

    def open_page(self, query=''):
        self.driver.get(self.page_url + query)
        self.wait(lambda d: self.js("return document.body && document.body.dataset.ready === 'true'"))

    def worker_ready(self):
        """Waits until the worker of the page's folder is active; returns its cache's name."""
        return self.run_async('await navigator.serviceWorker.ready; return (await caches.keys()).join("|");')

    def caches(self):
        return self.run_async('return await caches.keys();')

    def first_visit(self):
        """Opens the page, waits for the worker and the pictures it keeps for
        this screen, and opens the page again under the worker."""
        self.open_page()
        self.worker_ready()
        self.wait_kept()
        self.open_page()
        self.assertTrue(self.js('return !!navigator.serviceWorker.controller'))

    def wait_kept(self):
        """Waits until the worker says it keeps the pictures the page shows now; returns them."""
        pictures = self.js('return zentilePage.pictureFiles()')
        self.wait(lambda d: self.js('return document.body.dataset.kept') == ' '.join(pictures), timeout=30)
        return pictures

    def kept_files(self):
        """The files in the worker's cache, by their place in the site."""
        return self.run_async(
            'const c = await caches.open((await caches.keys())[0]);'
            'return (await c.keys()).map((r) => r.url.slice(location.href.length));'
        )

    def board(self):
        return [c[3] for c in self.cells()]

    def start_and_read_board(self):
        self.start(3, 2)
        board = self.board()
        self.choose('mnuStop')
        return board

    def start_and_read_message(self):
        self.start(3, 2)
        text = self.box_text(timeout=30)
        self.answer_box()
        self.assertTrue(self.title_shown())
        return text

    def serve_stages_noted(self, body, answer=None):
        """Serves the stage file and notes each time an answer has ended, sent
        whole or cut off by the page (which stops reading a file over its
        limit); returns the event, which a test waits on."""
        sent = threading.Event()
        respond = answer or reply(200, body)

        def noted(handler):
            try:
                respond(handler)
            finally:
                sent.set()

        self.server.answer('/Zentile.dat', noted)
        return sent

    def wait_sent(self, sent):
        self.wait(lambda d: sent.is_set(), timeout=30)

    def installability_errors(self):
        return self.driver.execute_cdp_cmd('Page.getInstallabilityErrors', {})['installabilityErrors']


class Installable(OfflineTest):
    def test_manifest_accepted(self):
        self.first_visit()
        self.assertEqual(self.installability_errors(), [])
        manifest = self.driver.execute_cdp_cmd('Page.getAppManifest', {})
        self.assertEqual(manifest['errors'], [])
        self.assertTrue(manifest['url'].endswith('/zentile.webmanifest'), manifest['url'])


class InstalledFromASubFolder(OfflineTest):
    """The manifest, as the browser reads it, names the site's own folder as
    the app's start, scope and identity, wherever the folder is."""

    sub_path = SUB_PATH

    def test_manifest_starts_the_app_at_the_page_of_its_folder(self):
        self.open_page()
        manifest = self.driver.execute_cdp_cmd('Page.getAppManifest', {})
        self.assertEqual(manifest['errors'], [])
        app = manifest['manifest']
        self.driver.get(app['startUrl'])
        self.assertEqual(
            self.js("return [location.href, document.querySelector('link[rel=manifest]')?.href ?? null]"),
            [self.page_url, manifest['url']],
        )
        self.wait(lambda d: self.js("return document.body.dataset.ready === 'true'"))
        self.assertTrue(self.title_shown())
        self.assertEqual(app['scope'], self.page_url)
        # Two sites in two folders of one host are two apps.
        self.assertEqual(app['id'], self.page_url)


class OfflineAfterOneVisit(OfflineTest):
    def test_server_stopped_reload_plays_to_a_clear(self):
        self.first_visit()
        self.stop_server()
        self.driver.refresh()
        self.wait(lambda d: self.js("return document.body.dataset.ready === 'true'"))
        self.assertTrue(self.title_shown())
        self.start(3, 2)
        self.assertEqual(self.status(), ('S321', turns(1)))
        self.assertEqual(self.play_to_clear(2), CLEAR)
        self.answer_box()
        # Nothing of the game is kept: only this build's one cache, of site
        # files (the page under the folder's own address too), the pictures
        # of this screen's density alone.
        self.assertEqual(len(self.caches()), 1)
        pictures = self.js('return zentilePage.pictureFiles()')
        expected = [f for f in self.site_files() if not drawn_per_scale(f) or f in pictures]
        self.assertEqual(sorted(self.kept_files()), sorted(expected + ['']))

    def test_repeat_visit_reads_the_site_from_the_cache_without_the_worker(self):
        # The browser's own router serves the kept files; the stage file
        # still goes through the worker, which asks the host for it.
        self.first_visit()
        self.start_and_read_board()
        sources = self.js(
            "return Object.fromEntries([...performance.getEntriesByType('navigation'),"
            " ...performance.getEntriesByType('resource')]"
            ".map((e) => [e.name.slice(location.href.length), e.workerMatchedSourceType]))"
        )
        self.assertEqual(sources.pop('Zentile.dat'), 'fetch-event')
        self.assertIn('', sources)
        self.assertIn('zentile.css', sources)
        self.assertEqual(set(sources.values()), {'cache'}, sources)

    def site_files(self):
        files = []
        for folder, _, names in os.walk(self.site):
            files += [os.path.relpath(os.path.join(folder, n), self.site) for n in names]
        files.remove('zentile-worker.js')
        return files

    def test_no_stage_file_kept_gives_the_message_then_the_title(self):
        # The host had none when the site was kept.
        self.server.answer('/Zentile.dat', reply(404, b'<html>not found</html>', 'text/html'))
        self.first_visit()
        self.stop_server()
        self.driver.refresh()
        self.wait(lambda d: self.js("return document.body.dataset.ready === 'true'"))
        text = self.start_and_read_message()
        self.assertIn('Zentile.dat', text)
        self.assertIn(UNREADABLE, text)


def drawn_per_scale(file):
    """The pictures the worker keeps only for the scale the page shows."""
    return file.startswith('art/') and not file.startswith('art/web/') and file != 'art/zentile.png'


def scales_of(files):
    return {int(re.search(r'@(\d)x\.', f).group(1)) if '@' in f else 1 for f in files}


class PicturesForTheScreen(OfflineTest):
    """A device downloads and keeps the pictures of the scale it shows,
    and fetches another scale in place of it when its density changes."""

    SCREENS = [  # name, width, height, device pixels per CSS pixel, touch, the opening pictures' scale
        ('phone upright at 3', 390, 844, 3, True, 5),
        ('desktop at 1', 1280, 800, 1, False, 2),
    ]

    def emulate(self, width, height, ratio, touch):
        self.driver.execute_cdp_cmd(
            'Emulation.setTouchEmulationEnabled', {'enabled': touch, 'maxTouchPoints': 5 if touch else 1}
        )
        self.driver.execute_cdp_cmd(
            'Emulation.setDeviceMetricsOverride',
            {'width': width, 'height': height, 'deviceScaleFactor': ratio, 'mobile': touch},
        )

    def kept_pictures(self):
        return sorted(f for f in self.kept_files() if drawn_per_scale(f))

    def opening_pictures(self, files):
        return [f for f in files if f.startswith('art/opening')]

    def test_one_visit_keeps_one_scale_and_every_picture_shows_offline(self):
        for name, width, height, ratio, touch, scale in self.SCREENS:
            with self.subTest(name):
                self.emulate(width, height, ratio, touch)
                self.open_page()
                self.worker_ready()
                # Kept in the install: the site is whole once the worker is active.
                pictures = self.js('return zentilePage.pictureFiles()')
                self.assertEqual(self.kept_pictures(), sorted(f for f in pictures if drawn_per_scale(f)))
                self.first_visit()
                pictures = self.wait_kept()
                openings = self.opening_pictures(pictures)
                self.assertEqual(len(openings), 7)
                self.assertEqual(scales_of(openings), {scale}, openings)
                self.assertEqual(self.kept_pictures(), sorted(f for f in pictures if drawn_per_scale(f)))
                self.stop_server()
                self.driver.refresh()
                self.wait(lambda d: self.js("return document.body.dataset.ready === 'true'"))
                self.assertEqual(self.pictures_that_fail_offline(), [])
            self.close_site()
            self.open_site()

    def test_a_new_density_fetches_its_scale_in_place_of_the_old(self):
        self.emulate(1280, 800, 1, False)
        self.first_visit()
        before = self.wait_kept()
        # The window moved to a screen of twice the density, the page still
        # open. (Chromium's emulation tells a page of a new density only
        # with a new size.)
        self.emulate(1280, 790, 2, False)
        self.wait(lambda d: self.js('return zentilePage.pictureFiles()') != before)
        after = self.wait_kept()
        self.assertEqual(len(scales_of(self.opening_pictures(after))), 1)
        self.assertNotEqual(scales_of(self.opening_pictures(after)), scales_of(self.opening_pictures(before)))
        self.assertEqual(self.kept_pictures(), sorted(f for f in after if drawn_per_scale(f)))
        self.stop_server()
        self.driver.refresh()
        self.wait(lambda d: self.js("return document.body.dataset.ready === 'true'"))
        self.assertEqual(self.pictures_that_fail_offline(), [])


class KeptStageFile(OfflineTest):
    """A start plays the kept stage file at once; the host's is asked for as
    a page opens and at each start, and a good answer kept for the next."""

    def test_edited_file_takes_effect_at_a_start_soon_after(self):
        self.server.answer('/Zentile.dat', reply(200, S321_A))
        self.first_visit()
        self.assertEqual(self.start_and_read_board(), [1, 0, 0, 0, 1, 0, 0, 0, 1])
        # Edited while the page is open: a start asks the host, the next plays it.
        edited = self.serve_stages_noted(S321_B)
        self.start_and_read_board()
        self.wait_sent(edited)
        self.assertEqual(self.start_and_read_board(), [0, 0, 0, 0, 1, 0, 0, 0, 0])
        # Edited between two visits: the page asks as it opens, and its first start plays it.
        edited = self.serve_stages_noted(S321_A)
        self.open_page()
        self.wait_sent(edited)
        self.assertEqual(self.start_and_read_board(), [1, 0, 0, 0, 1, 0, 0, 0, 1])
        # The last good answer is the one kept for offline starts.
        self.stop_server()
        self.assertEqual(self.start_and_read_board(), [1, 0, 0, 0, 1, 0, 0, 0, 1])

    def test_error_answers_leave_the_kept_copy_playing(self):
        rows = [
            ('404 with an HTML page', reply(404, b'<html>not found</html>', 'text/html')),
            ('server error', reply(500)),
            ('HTML page with 200', reply(200, b'<!DOCTYPE html><p>S321', 'text/html')),
            ('body cut short', reply(200, S321_A, length=len(S321_A) + 5000)),
            ('oversized body', reply(200, b'/' * (2 << 20))),
        ]
        self.server.answer('/Zentile.dat', reply(200, S321_B))
        self.first_visit()
        self.assertEqual(self.start_and_read_board(), [0, 0, 0, 0, 1, 0, 0, 0, 0])
        for name, answer in rows:
            with self.subTest(name):
                sent = self.serve_stages_noted(None, answer)
                self.assertEqual(self.start_and_read_board(), [0, 0, 0, 0, 1, 0, 0, 0, 0])
                self.wait_sent(sent)
                # Heard, and not kept.
                self.assertEqual(self.start_and_read_board(), [0, 0, 0, 0, 1, 0, 0, 0, 0])
        self.stop_server()
        self.assertEqual(self.start_and_read_board(), [0, 0, 0, 0, 1, 0, 0, 0, 0])

    def test_slow_server_plays_the_kept_copy(self):
        self.server.answer('/Zentile.dat', reply(200, S321_B))
        self.first_visit()
        self.server.answer('/Zentile.dat', late(20, reply(200, S321_A)))
        self.assertEqual(self.start_and_read_board(), [0, 0, 0, 0, 1, 0, 0, 0, 0])


class NewBuild(OfflineTest):
    """A site in a sub-folder, updated: the old build serves its page whole
    while the new one is fetched, and the next visit runs the new one."""

    sub_path = SUB_PATH

    def put_new_build(self, changed_picture):
        """The new build: its page and style sheet marked, and one picture
        redrawn (here, another picture's drawing)."""
        shutil.copyfile(os.path.join(page_test.SITE, 'art', 'opening0.webp'), os.path.join(self.site, changed_picture))
        with open(os.path.join(self.site, 'index.html'), 'a', encoding='utf-8') as page:
            page.write('<script>document.documentElement.dataset.build = "2";</script>\n')
        with open(os.path.join(self.site, 'zentile.css'), 'a', encoding='utf-8') as style:
            style.write(':root { --build: 2; }\n')
        writer = os.environ.get('ZENTILE_WRITE_WORKER') or os.path.join(page_test.SITE, '..', 'write-worker.sh')
        if not os.path.isfile(writer):
            self.fail('no %s: set ZENTILE_WRITE_WORKER to the web build\'s write-worker.sh' % writer)
        subprocess.run(['sh', writer, self.site], check=True)

    def file_digest(self, file):
        with open(os.path.join(self.site, file), 'rb') as f:
            return hashlib.sha256(f.read()).hexdigest()

    def build_marks(self):
        return self.js(
            'return [document.documentElement.dataset.build || "1",'
            ' getComputedStyle(document.documentElement).getPropertyValue("--build").trim() || "1"]'
        )

    def leave(self):
        """Closes the page: the server's blank page, outside the site's folder,
        until the new build has taken over."""
        with open(os.path.join(self.root, 'blank.html'), 'w', encoding='utf-8') as blank:
            blank.write('<!DOCTYPE html><title>blank</title><link rel="icon" href="data:,">')  # asks for no icon
        self.driver.get(self.server.url + 'blank.html')
        self.run_async(
            'for (;;) {'
            '  const r = await navigator.serviceWorker.getRegistration(arguments[0]);'
            '  if (!r.waiting && r.active && r.active.state === "activated") return;'
            '  await new Promise((resolve) => setTimeout(resolve, 50));'
            '}',
            self.page_url,
        )

    def picture_digest(self, file):
        """The SHA-256 of a picture as the page gets it."""
        return self.run_async(
            'const bytes = await (await fetch(arguments[0])).arrayBuffer();'
            'const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes));'
            'return Array.from(digest, (b) => b.toString(16).padStart(2, "0")).join("");',
            file,
        )

    def test_next_visit_runs_the_new_build_and_drops_the_old_cache(self):
        self.first_visit()
        kept_pictures = sorted(f for f in self.kept_files() if drawn_per_scale(f))
        self.assertTrue(kept_pictures)
        old_caches = self.caches()
        self.assertEqual(len(old_caches), 1)
        self.assertIn(self.page_url, old_caches[0])
        changed = self.js("return zentilePage.pictureFile('art/opening3.jpg')")
        self.assertIn(changed, kept_pictures)
        old_drawing = self.picture_digest(changed)
        # Days later: the browser's own cache may have let the pictures go,
        # and the worker's copies are what spare a download.
        self.driver.execute_cdp_cmd('Network.clearBrowserCache', {})
        answered_before = len(self.server.answered)
        self.put_new_build(changed)
        # The visit that finds the change still runs the old build, all of it.
        self.open_page()
        self.assertEqual(self.build_marks(), ['1', '1'])
        self.run_async(
            'const r = await navigator.serviceWorker.getRegistration();'
            'while (!r.waiting) await new Promise((resolve) => setTimeout(resolve, 50));'
        )
        self.assertEqual(self.build_marks(), ['1', '1'])
        self.leave()
        self.open_page()
        self.assertEqual(self.build_marks(), ['2', '2'])
        new_caches = self.caches()
        self.assertEqual(len(new_caches), 1)
        self.assertNotEqual(new_caches, old_caches)
        # The pictures this screen showed came over to the new build, kept
        # once, the redrawn one downloaded anew and shown, the others not downloaded again.
        self.assertEqual(sorted(f for f in self.kept_files() if drawn_per_scale(f)), kept_pictures)
        downloaded = [
            path[len('/' + self.sub_path) :]
            for path, status, _ in self.server.answered[answered_before:]
            if status == 200 and path.startswith('/' + self.sub_path + 'art/')
        ]
        self.assertEqual([f for f in downloaded if drawn_per_scale(f)], [changed])
        self.assertNotEqual(self.file_digest(changed), old_drawing)
        self.assertEqual(self.picture_digest(changed), self.file_digest(changed))
        # And the new build plays offline, the new picture too.
        self.stop_server()
        self.driver.refresh()
        self.wait(lambda d: self.js("return document.body.dataset.ready === 'true'"))
        self.assertEqual(self.build_marks(), ['2', '2'])
        self.assertEqual(self.picture_digest(changed), self.file_digest(changed))
        self.start(3, 2)
        self.assertEqual(self.status(), ('S321', turns(1)))

    def test_sub_path_installs_and_plays_offline(self):
        self.first_visit()
        self.assertEqual(self.installability_errors(), [])
        scope = self.run_async('return (await navigator.serviceWorker.getRegistration()).scope;')
        self.assertEqual(scope, self.page_url)
        self.stop_server()
        self.driver.refresh()
        self.wait(lambda d: self.js("return document.body.dataset.ready === 'true'"))
        self.start(3, 2)
        self.assertEqual(self.status(), ('S321', turns(1)))


class WithoutTheWorker(OfflineTest):
    """Where the worker cannot keep the site, the page plays from the server."""

    def spoil_a_file(self):
        # The host between two builds: a file that is not of the worker's build.
        with open(os.path.join(self.site, 'zentile.css'), 'a', encoding='utf-8') as style:
            style.write('\n')

    def refuse_the_worker(self):
        self.server.answer('/zentile-worker.js', reply(404, b'not found', 'text/plain'))

    def fill_the_quota(self):
        self.driver.execute_cdp_cmd(
            'Storage.overrideQuotaForOrigin', {'origin': self.server.url.rstrip('/'), 'quotaSize': 1024}
        )

    def test_page_plays_when_the_worker_fails(self):
        for name, fault in (
            ('worker refused', self.refuse_the_worker),
            ('file not of the build', self.spoil_a_file),
            ('storage quota full', self.fill_the_quota),
        ):
            with self.subTest(name):
                fault()
                self.open_page()
                self.open_page()
                # Once the install has ended, no worker is left to serve.
                registration = self.run_async(
                    'for (;;) {'
                    '  const r = await navigator.serviceWorker.getRegistration();'
                    '  if (!r || !r.installing) return r ? [!!r.active, !!r.waiting] : null;'
                    '  await new Promise((resolve) => setTimeout(resolve, 50));'
                    '}'
                )
                self.assertIn(registration, (None, [False, False]))
                self.assertFalse(self.js('return !!navigator.serviceWorker.controller'))
                self.start(3, 2)
                self.assertEqual(self.status(), ('S321', turns(1)))
            self.close_site()
            self.open_site()

    def test_cache_deleted_by_the_browser(self):
        self.first_visit()
        self.run_async('for (const name of await caches.keys()) await caches.delete(name);')
        self.open_page()
        self.assertTrue(self.js('return !!navigator.serviceWorker.controller'))
        self.start(3, 2)
        self.assertEqual(self.status(), ('S321', turns(1)))


if __name__ == '__main__':
    page_test.run_tests(__doc__, 'zentile-worker.js')

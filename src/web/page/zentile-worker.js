// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

// The service worker that keeps the site on the device: the page plays
// offline after one visit and starts without the network. It holds one
// build's files in a cache named by the build, takes a new build in whole
// while the old one still serves its pages, and moves pages on to it once
// none of the old build is open. Of the pictures, drawn at several scales,
// it keeps only those the page says its screen shows, so that a phone
// downloads one scale and not all of them. The stage file comes from the host first,
// so that an edited one takes effect at the next start. Only the site's
// files are kept, never anything of a game.
'use strict';

// Written by the build once the site is gathered: every file of the site
// with its SHA-256, and the build's name, a digest of that list.
const kBuild = '{{BUILD}}';
const kFiles = JSON.parse('{{SITE_FILES}}');

/* {{STAGE_FILE}} */

// How long a start waits for the host's stage file before it plays the kept one.
const kDataTimeout = 3000;

// The scope in the name: two copies of the site on one host keep apart.
const kCachePrefix = 'zentile ' + registration.scope + ' ';
const kCache = kCachePrefix + kBuild;

// The file a request within the site asks for, or '' for anything else.
function siteFile(request) {
  const url = new URL(request.url);
  if (request.method !== 'GET' || !url.href.startsWith(registration.scope)) return '';
  const path = url.pathname.slice(new URL(registration.scope).pathname.length);
  if (request.mode === 'navigate' && (path === '' || path === 'index.html')) return 'index.html';
  return Object.hasOwn(kFiles, path) ? path : '';
}

async function digestOf(bytes) {
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
  return Array.from(digest, (byte) => byte.toString(16).padStart(2, '0')).join('');
}

// A copy of a response for the cache: its type, and the digest of a build's
// file, by which the next build finds the pictures it need not download.
// Not the other headers: the body is kept decoded, whatever the host's
// Content-Encoding and Content-Length said.
const kDigestHeader = 'X-Zentile-Digest';
function keepable(response, bytes, digest) {
  const headers = new Headers();
  const type = response.headers.get('Content-Type');
  if (type) headers.set('Content-Type', type);
  if (digest) headers.set(kDigestHeader, digest);
  return new Response(bytes, { status: response.status, statusText: response.statusText, headers });
}

// The pictures drawn at each scale, kept only as the page asks for them; the
// app's icons and the favicon are kept with the rest (the build names both).
const kPictures = JSON.parse('{{PICTURES}}');
function keptOnRequest(file) {
  return file.startsWith(kPictures.folder) && !kPictures.keptWithTheRest.includes(file);
}

// A stage file worth keeping: a whole, plain answer of 200 within the limit.
// Read from a copy of the answer, so that the page reads at its own pace;
// null when it is an error, an HTML page, too long or cut short.
async function goodDataFile(response) {
  if (response.status !== 200) {
    response.body && response.body.cancel();
    return null;
  }
  const bytes = await readDataFile(response);
  return bytes && keepable(response, bytes);
}

async function keepDataFile(response) {
  const good = await goodDataFile(response);
  if (good) await (await caches.open(kCache)).put(kDataFile, good);
}

// A file of this build from the host, checked against the build's digest.
async function fetchBuildFile(cache, file, digest) {
  const response = await fetch(file, { cache: 'no-cache' });
  const bytes = await response.arrayBuffer();
  if (!response.ok || (await digestOf(bytes)) !== digest) throw new Error(`${file} is not of build ${kBuild}`);
  await cache.put(file, keepable(response, bytes, digest));
  if (file === 'index.html')
    // the page under the folder's own address too, for the routes below
    await cache.put(registration.scope, keepable(response, bytes, digest));
}

// The pictures an earlier build of this site kept for the page, by file:
// its kept answer and the digest it was kept under.
async function picturesKeptBefore() {
  const kept = new Map();
  for (const name of await caches.keys()) {
    if (!name.startsWith(kCachePrefix) || name === kCache) continue;
    const cache = await caches.open(name);
    for (const request of await cache.keys()) {
      const file = request.url.slice(registration.scope.length);
      if (keptOnRequest(file) && !kept.has(file)) {
        const response = await cache.match(request);
        kept.set(file, { response, digest: response.headers.get(kDigestHeader) });
      }
    }
  }
  return kept;
}

// This build's files from the host, each checked against the build's digest:
// a host caught between two builds fails the install, which the browser
// tries again at a later visit. Of the pictures, those the last build kept,
// taken over where they have not changed. The stage file is the host's to
// edit, so it is kept as it is, or not at all if the host has none.
async function precache() {
  const cache = await caches.open(kCache);
  const keptBefore = await picturesKeptBefore().catch(() => new Map());
  await Promise.all(
    Object.entries(kFiles).map(async ([file, digest]) => {
      if (file === kDataFile) return keepDataFile(await fetch(file, { cache: 'no-cache' })).catch(() => {});
      if (!keptOnRequest(file)) return fetchBuildFile(cache, file, digest);
      const old = keptBefore.get(file);
      if (!old) return undefined;
      if (old.digest === digest) return cache.put(file, old.response);
      // Changed: fetched anew, or left to the page's next word if the host cannot give it now.
      return fetchBuildFile(cache, file, digest).catch(() => {});
    }),
  );
}

// The pictures the page shows on this screen, kept once each (those kept
// with the rest are there already).
async function keepPictures(files) {
  const cache = await caches.open(kCache);
  await Promise.all(
    files.map(async (file) => {
      if (!(await cache.match(file))) await fetchBuildFile(cache, file, kFiles[file]);
    }),
  );
}

// Where the browser can, it serves this build's files from the cache by
// itself, without starting the worker, and a visit begins sooner. The stage
// file still comes through the worker, from the host first, and so does an
// address with a query; a file missing from the cache comes from the host.
function routes() {
  const folder = new URL(registration.scope).pathname.replace(/[:*?+(){}\\]/g, '\\$&');
  return [
    { condition: { urlPattern: { pathname: folder + kDataFile } }, source: 'fetch-event' },
    { condition: { urlPattern: { pathname: folder + '*', search: '' } }, source: { cacheName: kCache } },
  ];
}

async function dropOtherBuilds() {
  for (const name of await caches.keys()) {
    if (name.startsWith(kCachePrefix) && name !== kCache) await caches.delete(name);
  }
}

// The build's copy; the host's if the browser has dropped the cache.
async function fromCache(file, request) {
  try {
    const kept = await caches.match(file, { cacheName: kCache });
    if (kept) return kept;
  } catch {
    // Storage refused: the host serves the page as it does without a worker.
  }
  return fetch(request);
}

// The host's stage file, whatever it answers, which the page judges; the
// kept copy when the host cannot be reached, or says nothing in time.
async function dataFile(event) {
  const fromHost = fetch(event.request);
  event.waitUntil(fromHost.then((response) => keepDataFile(response.clone())).catch(() => {}));
  const late = new Promise((resolve) => setTimeout(resolve, kDataTimeout));
  try {
    const answer = await Promise.race([fromHost, late]);
    if (answer) return answer;
  } catch {
    // Offline: the kept copy below.
  }
  const kept = await caches.match(kDataFile, { cacheName: kCache }).catch(() => undefined);
  return kept || fromHost;
}

addEventListener('install', (event) => {
  event.waitUntil(precache());
  if (event.addRoutes) event.waitUntil(event.addRoutes(routes()).catch(() => {})); // else the fetch handler serves all
});
addEventListener('activate', (event) => event.waitUntil(dropOtherBuilds()));
// The page names the pictures its screen shows: { keep: [file, ...] }. It
// hears back { kept: [file, ...] } once they are all in the cache.
addEventListener('message', (event) => {
  const asked = event.data && Array.isArray(event.data.keep) ? event.data.keep : [];
  const files = asked.filter((file) => typeof file === 'string' && Object.hasOwn(kFiles, file));
  if (files.length === 0) return;
  event.waitUntil(
    keepPictures(files)
      .then(() => event.source && event.source.postMessage({ kept: files }))
      .catch(() => {}),
  ); // asked again at the page's next visit
});
addEventListener('fetch', (event) => {
  const file = siteFile(event.request);
  if (file === kDataFile) event.respondWith(dataFile(event));
  else if (file) event.respondWith(fromCache(file, event.request));
});

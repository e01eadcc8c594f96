// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

// The service worker that keeps the site on the device: the page plays
// offline after one visit and starts without the network. It holds one
// build's files in a cache named by the build, takes a new build in whole
// while the old one still serves its pages, and moves pages on to it once
// none of the old build is open. Of the pictures, drawn at several scales,
// it keeps only those the page says its screen shows, so that a phone
// downloads one scale and not all of them. A start plays the kept stage
// file at once, never waiting on the line; the host's is asked for when a
// page opens and at each start, so that an edited one plays at the next
// start. Only the site's files are kept, never anything of a game.
'use strict';

// Written by the build once the site is gathered: every file of the site
// with its SHA-256, and the build's name, a digest of that list.
const kBuild = '{{BUILD}}';
const kFiles = JSON.parse('{{SITE_FILES}}');

/* {{STAGE_FILE}} */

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

// The worker's own downloads, a few at a time and asked at a low priority:
// a page's request, a game start's stage file above all, then finds a
// connection free and most of a slow line instead of queueing behind them.
const kDownloads = 2;
let downloading = 0;
const waitingDownloads = [];
async function download(address, cache) {
  while (downloading >= kDownloads) await new Promise((resolve) => waitingDownloads.push(resolve));
  ++downloading;
  try {
    const response = await fetch(address, { cache, priority: 'low' });
    return { response, bytes: await response.arrayBuffer() };
  } finally {
    --downloading;
    if (waitingDownloads.length) waitingDownloads.shift()();
  }
}

// A file of this build, checked against the build's digest: the browser's
// copy where it has one of this build (what the page has just fetched is not
// downloaded again), else the host's. The page is asked for at the folder's
// own address, as a visit asks for it, and kept under both.
async function fetchBuildFile(cache, file, digest) {
  const addresses = file === 'index.html' ? [registration.scope, file] : [file];
  for (const address of addresses) {
    for (const mode of ['default', 'no-cache']) {
      const { response, bytes } = await download(address, mode).catch(() => ({}));
      if (!response || !response.ok || (await digestOf(bytes)) !== digest) continue;
      await cache.put(file, keepable(response, bytes, digest));
      if (file === 'index.html') await cache.put(registration.scope, keepable(response, bytes, digest)); // for the routes
      return;
    }
  }
  throw new Error(`${file} is not of build ${kBuild}`);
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
      if (file === kDataFile) return refreshDataFile();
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
// with the rest are there already); then those of another scale leave.
async function keepPictures(files) {
  const cache = await caches.open(kCache);
  await Promise.all(
    files.map(async (file) => {
      if (!(await cache.match(file))) await fetchBuildFile(cache, file, kFiles[file]);
    }),
  );
  for (const request of await cache.keys()) {
    const file = request.url.slice(registration.scope.length);
    if (keptOnRequest(file) && !files.includes(file)) await cache.delete(request);
  }
}

// The pictures the page names while this build installs are kept in the
// install, after the rest: once the build is active its site is whole, and
// the visits that follow find the cache at rest. Without the page's word in
// good time (no page open, or an older build's page), or where one cannot
// be downloaded now, the install ends without them, and the page names them
// again once the build is active.
const kNamingWait = 5000;
let namePictures;
const picturesNamed = new Promise((resolve) => {
  namePictures = resolve;
});

async function install() {
  await precache();
  const named = await Promise.race([picturesNamed, new Promise((resolve) => setTimeout(resolve, kNamingWait))]);
  if (named)
    await keepPictures(named.files)
      .then(() => named.source && named.source.postMessage({ kept: named.files }))
      .catch(() => {});
}

// Where the browser can, it serves this build's files from the cache by
// itself, without starting the worker, and a visit begins sooner. The stage
// file still comes through the worker, which asks the host for it, and so
// does an address with a query; a file missing from the cache comes from the host.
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

// The host's stage file, kept if it is good: one question at a time, which
// the starts and openings meanwhile share. An error, an HTML page or a body
// cut short leaves the last good copy playing.
let refreshing = null;
function refreshDataFile() {
  refreshing ||= fetch(kDataFile, { cache: 'no-cache' })
    .then(keepDataFile)
    .catch(() => {})
    .finally(() => {
      refreshing = null;
    });
  return refreshing;
}

// A start plays the kept copy at once, whatever the line, and the host's
// answer is kept for the next start. Where none is kept, the host's
// answer, whatever it is, which the page judges.
async function dataFile(event) {
  const kept = await caches.match(kDataFile, { cacheName: kCache }).catch(() => undefined);
  if (kept) {
    event.waitUntil(refreshDataFile());
    return kept;
  }
  const fromHost = fetch(event.request);
  event.waitUntil(fromHost.then((response) => keepDataFile(response.clone())).catch(() => {}));
  return fromHost;
}

addEventListener('install', (event) => {
  event.waitUntil(install());
  if (event.addRoutes) event.waitUntil(event.addRoutes(routes()).catch(() => {})); // else the fetch handler serves all
});
addEventListener('activate', (event) => event.waitUntil(dropOtherBuilds()));
// The page names the pictures its screen shows: { keep: [file, ...] }, to
// the worker that installs ({ installing: true } beside it) and to the
// active one as it opens and when its density changes. It hears back
// { kept: [file, ...] } once they are all in the cache. An opening page's
// word also has the host asked for the stage file, so that the visit's
// first start plays the latest.
addEventListener('message', (event) => {
  const asked = event.data && Array.isArray(event.data.keep) ? event.data.keep : [];
  const files = asked.filter((file) => typeof file === 'string' && Object.hasOwn(kFiles, file));
  if (files.length === 0) return;
  if (event.data.installing) {
    namePictures({ files, source: event.source });
    return;
  }
  event.waitUntil(refreshDataFile());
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

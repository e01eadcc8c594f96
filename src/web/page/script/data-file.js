// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

// The stage file's fetch for the game, through the stage file's reader
// (zentile-stage-file.js, the part before this one).
/* global kDataFile, readDataFile */
/* exported fetchDataFile */

// The stage file beside the page: its bytes, or why not (a
// zentileFacts.fetchResult). The host's, asked anew at each start (the
// browser's copy only where the host says it has not changed), or the
// service worker's kept copy where the worker keeps the site.
async function fetchDataFile() {
  const { Fetched, NotFound, Unreadable } = zentileFacts.fetchResult;
  try {
    const response = await fetch(kDataFile, { cache: 'no-cache' });
    if (response.status === 404 || response.status === 410) return { result: NotFound };
    const bytes = await readDataFile(response);
    return bytes ? { result: Fetched, bytes } : { result: Unreadable };
  } catch {
    return { result: Unreadable };
  }
}

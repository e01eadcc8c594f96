// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

// Keeping the site on the device: the service worker's registration, and
// the pictures this screen shows told to it each time they change.
/* global pictureFiles */
/* exported keepOffline, keepPictures */

let worker = null; // the service worker's registration, once the page has asked for one
let keptAsked = ''; // the pictures last named to it

// Keeps the site on the device, for starts without the network, where the
// browser lets it (not from file:, nor in some private modes); the game
// never depends on it. Registered once the title shows, so that the first
// visit's downloads come first.
function keepOffline() {
  try {
    navigator.serviceWorker.addEventListener('message', (event) => {
      if (event.data && Array.isArray(event.data.kept)) {
        document.body.dataset.kept = event.data.kept.join(' ');
        performance.mark('zentile-kept');
      }
    });
    navigator.serviceWorker.startMessages();
    // A worker that installs keeps the pictures in its install.
    const nameTo = (installing) => installing && installing.postMessage({ keep: pictureFiles(), installing: true });
    navigator.serviceWorker
      .register('zentile-worker.js', { updateViaCache: 'none' })
      .then((registration) => {
        nameTo(registration.installing);
        registration.addEventListener('updatefound', () => nameTo(registration.installing));
      })
      .catch(() => {});
    worker = navigator.serviceWorker.ready;
    keepPictures();
  } catch {
    // No service workers here.
  }
}

// Tells the worker which pictures this screen shows, each time they change.
function keepPictures() {
  const files = pictureFiles();
  if (!worker || files.join(' ') === keptAsked) return;
  keptAsked = files.join(' ');
  worker.then((registration) => registration.active && registration.active.postMessage({ keep: files }));
}

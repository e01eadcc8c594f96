// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

// The stage file beside the page, as the page's script and the service worker
// both read it; the build puts this into each (fill.py's --include).
const kDataFile = '{{DATA_FILE}}';
const kDataFileLimit = Number('{{DATA_FILE_LIMIT}}');

// The bytes of the stage file a response brings, or null when it is an error,
// an HTML page (a host's page for a missing file), over the limit or cut short.
async function readDataFile(response) {
  if (
    !response.ok ||
    /html/i.test(response.headers.get('Content-Type') || '') ||
    Number(response.headers.get('Content-Length')) > kDataFileLimit
  ) {
    response.body && response.body.cancel();
    return null;
  }
  const reader = response.body.getReader();
  const parts = [];
  let length = 0;
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    length += value.length;
    if (length > kDataFileLimit) {
      reader.cancel();
      return null;
    }
    parts.push(value);
  }
  const bytes = new Uint8Array(length);
  let at = 0;
  for (const part of parts) {
    bytes.set(part, at);
    at += part.length;
  }
  return bytes;
}

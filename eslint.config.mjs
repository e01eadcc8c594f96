// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

// ESLint's checks of the page's scripts (scripts/lint.sh): its recommended
// rules, with the globals of the place each script runs in.
import js from '@eslint/js';
import globals from 'globals';

// What the build puts into the worker with the stage file's reader
// (src/web/page/zentile-stage-file.js).
const stageFile = { kDataFile: 'readonly', readDataFile: 'readonly' };

export default [
  js.configs.recommended,
  {
    // The page's script: the template, with the head loader's compiled module,
    // and its parts, which the build joins inside the template's function.
    // What each takes from the others and gives them it names in its header
    // (/* global */ and /* exported */); around the parts are the head's
    // picture format and the template's facts and module settings.
    files: ['src/web/page/zentile-page.js'],
    languageOptions: { sourceType: 'script', globals: { ...globals.browser, zentileWasm: 'readonly' } },
  },
  {
    files: ['src/web/page/script/*.js'],
    languageOptions: {
      sourceType: 'script',
      globals: { ...globals.browser, zentileWebp: 'readonly', zentileFacts: 'readonly', Module: 'readonly' },
    },
  },
  {
    files: ['src/web/page/zentile-worker.js'],
    languageOptions: { sourceType: 'script', globals: { ...globals.serviceworker, ...stageFile } },
  },
  {
    // Filled into the other two; what it defines is theirs.
    files: ['src/web/page/zentile-stage-file.js'],
    languageOptions: { sourceType: 'script', globals: globals.browser },
    rules: { 'no-unused-vars': 'off' },
  },
  {
    // An Emscripten JavaScript library: its functions run inside the module's glue.
    files: ['src/web/PageGlue.js'],
    languageOptions: {
      sourceType: 'script',
      globals: {
        mergeInto: 'readonly',
        LibraryManager: 'readonly',
        Asyncify: 'readonly',
        UTF8ToString: 'readonly',
        allocateUTF8: 'readonly',
        _malloc: 'readonly',
        HEAPU8: 'readonly',
        HEAP32: 'readonly',
        zentilePage: 'readonly',
        zentileFacts: 'readonly',
      },
    },
  },
  {
    files: ['src/web/check_glue.js'],
    languageOptions: { sourceType: 'commonjs', globals: globals.node },
  },
  {
    // Run in the page under test by the Firefox tests' WebDriver BiDi client (tests/web/bidi.py).
    files: ['tests/web/element_text.js'],
    languageOptions: { sourceType: 'script', globals: globals.browser },
  },
];

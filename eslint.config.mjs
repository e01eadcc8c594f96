// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

// ESLint's checks of the page's scripts (scripts/lint.sh): its recommended
// rules, with the globals of the place each script runs in.
import js from '@eslint/js';
import globals from 'globals';

export default [
  js.configs.recommended,
  {
    files: ['src/web/page/zentile-page.js'],
    languageOptions: {
      ecmaVersion: 2022,
      sourceType: 'script',
      globals: {
        ...globals.browser,
        // Written before the script by the page's build, and by the head's loader.
        zentileFacts: 'readonly',
        zentileWasm: 'readonly',
        zentileWebp: 'readonly',
      },
    },
  },
  {
    files: ['src/web/page/zentile-worker.js*'],
    languageOptions: {
      ecmaVersion: 2022,
      sourceType: 'script',
      globals: globals.serviceworker,
    },
  },
];

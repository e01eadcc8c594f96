#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT

# Builds the web page into build-web/site/ (the page with its script and the
# game module inside it, its style sheet, the title's font, the pictures, the
# app's manifest and service worker and Zentile.dat: everything a static web
# host needs) and serves it at http://127.0.0.1:8000/ until stopped.
# --build-only only builds.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

# The web preset points Debian's Emscripten at Debian's JavaScript modules
# (acorn), whichever node is first on the PATH.
cmake --preset web -Wno-dev >/dev/null
cmake --build --preset web

if [ "${1:-}" = "--build-only" ]; then
    exit 0
fi
echo "Zentile: http://127.0.0.1:8000/  (Ctrl+C stops the server)"
exec /usr/bin/python3 -m http.server 8000 --bind 127.0.0.1 --directory build-web/site

#!/usr/bin/env bash
# Builds the web page into build-web/site/ (HTML, JS, WASM, the pictures and
# Zentile.dat: everything a static web host needs) and serves it at
# http://127.0.0.1:8000/ until stopped. --build-only only builds.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

# Debian's Emscripten runs its JavaScript tools with whatever node is first
# on the PATH; point it at Debian's modules (acorn) whichever node that is.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -Wno-dev >/dev/null
cmake --build build-web

if [ "${1:-}" = "--build-only" ]; then
    exit 0
fi
echo "Zentile: http://127.0.0.1:8000/  (Ctrl+C stops the server)"
exec /usr/bin/python3 -m http.server 8000 --bind 127.0.0.1 --directory build-web/site

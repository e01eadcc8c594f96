#!/usr/bin/env bash
# Installs what is missing, builds Zentile with its tests and the web page and
# runs every test: once as a normal build, once under AddressSanitizer and
# UndefinedBehaviorSanitizer (the page's browser test only once), then fuzzes
# the stage reader for a minute.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

bash scripts/web.sh --build-only
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON
cmake --build build-test
ctest --test-dir build-test --output-on-failure

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DZENTILE_SANITIZE=ON
cmake --build build-asan
ctest --test-dir build-asan --output-on-failure -LE web

bash scripts/fuzz.sh 60

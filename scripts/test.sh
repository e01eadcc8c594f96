#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT

# Installs what is missing, builds Zentile with its tests and the web page and
# runs every test: the licence information (reuse lint), the formatting of
# every source and the linters of the page's scripts and style and of the
# Python first; then the normal build's tests and the C++ linter; the same
# tests under AddressSanitizer and UndefinedBehaviorSanitizer (the page's
# browser test and the release tarball only once; both builds with warnings
# as errors); then fuzzes the stage reader for a minute. The builds are the
# presets of CMakePresets.json: web (build-web), dev (build-test), asan
# (build-asan) and fuzz (build-fuzz).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

# Every file carries its copyright and licence (REUSE).
reuse lint
bash scripts/format.sh --check
bash scripts/lint.sh scripts

bash scripts/web.sh --build-only
cmake --preset dev
cmake --build --preset dev
ctest --preset dev
bash scripts/lint.sh cxx

cmake --preset asan
cmake --build --preset asan
ctest --preset asan

bash scripts/fuzz.sh 60


#!/usr/bin/env bash
# Installs what is missing, builds Zentile with its tests and runs every test:
# once as a normal build, once under AddressSanitizer and UndefinedBehavior-
# Sanitizer (both with warnings as errors), fuzzes the stage reader for a
# minute, then checks the C++ formatting and runs the static analysis.
# The builds are the presets of CMakePresets.json: dev (build-test), asan
# (build-asan) and fuzz (build-fuzz).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

cmake --preset dev
cmake --build --preset dev
ctest --preset dev

cmake --preset asan
cmake --build --preset asan
ctest --preset asan

bash scripts/fuzz.sh 60

bash scripts/format.sh --check
bash scripts/lint.sh

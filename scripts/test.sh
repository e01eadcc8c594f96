#!/usr/bin/env bash
# Installs what is missing, checks the licence information (reuse lint),
# builds Zentile with its tests and runs every test: once as a normal build,
# once under AddressSanitizer and UndefinedBehaviorSanitizer, then fuzzes the
# stage reader for a minute.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

# Every file carries its copyright and licence (REUSE).
reuse lint

cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON
cmake --build build-test
ctest --test-dir build-test --output-on-failure

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DZENTILE_SANITIZE=ON
cmake --build build-asan
# The tarball test builds without the sanitizers whatever the build: once is enough.
ctest --test-dir build-asan --output-on-failure -LE tarball

bash scripts/fuzz.sh 60

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT

# Installs what is missing, builds Zentile with its tests and the web page and
# runs every test: the licence information (reuse lint), the formatting of
# every source and the linters of the page's scripts and style and of the
# Python first; then the normal build's tests, and beside them, at a lower
# priority, the C++ linter and the sanitizer and fuzzer builds (the browser
# tests mostly wait on the browser, so the builds take the idle processors);
# then the tests again under AddressSanitizer and UndefinedBehaviorSanitizer
# (but the page's browser tests and the release tarball, which the sanitizers
# do not change; both builds with warnings as errors); then fuzzes the stage
# reader for a minute. At the end, or at the first failure, it prints how
# long each stage and each long test took. The builds are the presets of
# CMakePresets.json: web (build-web), dev (build-test), asan (build-asan) and
# fuzz (build-fuzz).
set -euo pipefail
cd "$(dirname "$0")/.."
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

logs=$(mktemp -d -t zentile-test.XXXXXX)
started=$SECONDS
failed=

# stage NAME COMMAND...: runs the command and notes how long it took.
stage() {
    local name=$1 start=$SECONDS status=0
    shift
    echo "== $name"
    "$@" || status=$?
    printf '%5d  %s%s\n' $((SECONDS - start)) "$name" "$([ $status = 0 ] || echo '  (failed)')" >> "$logs/times"
    return $status
}

report() {
    local status=$?
    trap - EXIT
    set +e
    if [ -n "$failed" ]; then
        echo "== the stages beside the dev tests failed; their errors, then the end of their output:"
        grep -E 'error|FAILED' "$logs/beside.log"
        echo "..."
        tail -n 40 "$logs/beside.log"
    fi
    echo
    echo "Seconds per stage (those marked + ran beside the dev tests):"
    cat "$logs/times" 2> /dev/null
    printf '%5d  in all%s\n' $((SECONDS - started)) "$([ $status = 0 ] || echo ', failed')"
    for log in dev asan; do
        [ -f "$logs/$log-tests.log" ] || continue
        echo "The $log build's tests over 20 s:"
        sed -nE 's/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: ([^ ]+) .* ([0-9]+)\.[0-9]+ sec$/\2 \1/p' "$logs/$log-tests.log" \
            | awk '$1 >= 20 { printf "%5d  %s\n", $1, $2 }'
    done
    rm -rf "$logs"
    exit $status
}
trap report EXIT

stage "set-up (packages)" bash scripts/setup.sh
# Every file carries its copyright and licence (REUSE).
stage "licences (reuse lint)" reuse lint
stage "format" bash scripts/format.sh --check
stage "linters of the scripts" bash scripts/lint.sh scripts

stage "page build" bash scripts/web.sh --build-only
stage "dev build" bash -c 'cmake --preset dev && cmake --build --preset dev'

# Beside the dev tests, niced: clang-tidy, then the sanitizer and fuzzer builds.
beside() {
    stage "+ clang-tidy" nice -n 10 bash scripts/lint.sh cxx
    stage "+ asan build" nice -n 10 bash -c 'cmake --preset asan && cmake --build --preset asan'
    stage "+ fuzz build" nice -n 10 bash -c 'cmake --preset fuzz && cmake --build --preset fuzz'
}
beside > "$logs/beside.log" 2>&1 &
beside_pid=$!
dev_status=0
stage "dev tests" bash -c 'ctest --preset dev | tee "$0"; exit "${PIPESTATUS[0]}"' "$logs/dev-tests.log" \
    || dev_status=$?
wait "$beside_pid" || failed=1
[ -z "$failed" ] && [ "$dev_status" = 0 ] || exit 1
grep -h '^clang-tidy: ' "$logs/beside.log"

stage "asan tests" bash -c 'ctest --preset asan | tee "$0"; exit "${PIPESTATUS[0]}"' "$logs/asan-tests.log"
stage "fuzzing" bash scripts/fuzz.sh 60

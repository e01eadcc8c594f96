#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT

# Builds the stage-reader fuzzer with clang (the fuzz preset) and runs it for
# the given number of seconds (default 60). New inputs go to build-fuzz/corpus,
# seeded from fuzz/corpus; a crashing input is left in build-fuzz/ as crash-* and the
# script fails. A long run: bash scripts/fuzz.sh 3600
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"

cmake --preset fuzz > /dev/null
cmake --build --preset fuzz

mkdir -p build-fuzz/corpus
log=build-fuzz/fuzz.log
echo "Fuzzing the stage reader for ${seconds} s (log: ${log})"
if ! ./build-fuzz/fuzz/stage_reader_fuzzer -max_total_time="${seconds}" -timeout=10 -dict=fuzz/stage.dict \
        -artifact_prefix=build-fuzz/ -print_final_stats=1 build-fuzz/corpus fuzz/corpus > "${log}" 2>&1; then
    tail -n 60 "${log}"
    echo "The fuzzer found a failing input: see build-fuzz/crash-* (or leak-*, timeout-*)." >&2
    exit 1
fi
grep -E '^Done [0-9]+ runs|^stat::number_of_executed_units|DONE' "${log}" | tail -n 2

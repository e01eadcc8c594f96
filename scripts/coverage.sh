#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT

# Builds Zentile with gcov instrumentation (the coverage preset, in
# build-coverage), runs every test and writes an HTML report of the lines and
# branches the tests reach: build-coverage/coverage/index.html. Prints the
# figures per folder. There is no threshold: the report is there to show
# which paths no test reaches. Extra arguments go to ctest (e.g. -L quick).
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v gcovr > /dev/null; then
    echo "gcovr is missing: run bash scripts/setup.sh" >&2
    exit 1
fi

cmake --preset coverage
cmake --build --preset coverage
# Tests rerun as an ordinary user cannot write the counts into the build
# folder; libgcov says so on standard error, which tests compare. Their
# lines are simply not counted.
export GCOV_ERROR_FILE=/dev/null
# Counts from an earlier run would add up with this one's.
find build-coverage -name '*.gcda' -delete
ctest --preset coverage "$@"

report=build-coverage/coverage
rm -rf "$report"
mkdir -p "$report"
# The project's own code; the tests, benchmarks and Qt's generated files
# (moc, resources) are left out.
gcovr --root . --object-directory build-coverage -j 2 \
    --filter 'src/' --filter 'tools/' --filter 'art/' --filter 'fuzz/' \
    --exclude '.*_autogen/.*' --exclude 'build-coverage/.*' \
    --html-details "$report/index.html" --json-summary "$report/summary.json" --print-summary

# Lines reached per folder, from the summary of each file.
python3 - "$report/summary.json" <<'PY'
import collections, json, os, sys
folders = collections.defaultdict(lambda: [0, 0])
for entry in json.load(open(sys.argv[1]))["files"]:
    folder = os.path.dirname(entry["filename"]) or "."
    folders[folder][0] += entry["line_covered"]
    folders[folder][1] += entry["line_total"]
print("| folder | lines reached |")
print("|---|---|")
for folder, (covered, total) in sorted(folders.items()):
    print(f"| `{folder}/` | {100 * covered / total:.0f} % ({covered} of {total}) |")
PY
echo "Report: $report/index.html"

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT

# Runs clang-tidy (the checks in .clang-tidy) over the project's own C++ in
# src/, tools/, art/ and fuzz/, from the compile databases of the
# development build (build-test) and the fuzzer build (build-fuzz), two files
# at a time. Fails on any finding. Configures a missing build folder through
# its preset; Qt's generated moc and resource files are left out.
#   bash scripts/lint.sh
set -euo pipefail
cd "$(dirname "$0")/.."

for tool in run-clang-tidy clang-tidy; do
    if ! command -v "$tool" > /dev/null; then
        echo "$tool is missing: run bash scripts/setup.sh" >&2
        exit 1
    fi
done

jobs="${LINT_JOBS:-2}"
root="$(pwd)"
# preset, build folder, files (a regular expression on the absolute path)
lint() {
    local preset="$1" dir="$2" files="$3"
    if [ ! -f "$dir/compile_commands.json" ]; then
        cmake --preset "$preset" > /dev/null
    fi
    # The generated sources (moc, resources, AppInfo.h) live in the build
    # folder and never match the source folders named here.
    run-clang-tidy -quiet -p "$dir" -j "$jobs" "^${root}/(${files})/.*\\.cpp\$"
}

lint dev build-test 'src|tools|art/generate|art/font'
lint fuzz build-fuzz 'fuzz'
echo "clang-tidy: no findings"

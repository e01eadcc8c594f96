#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT

# Runs the linters and fails on any finding.
#   bash scripts/lint.sh scripts   ESLint over the page's JavaScript
#                                  (eslint.config.mjs), Stylelint over its CSS
#                                  (.stylelintrc.json), flake8 over the
#                                  Python (.flake8): quick, no build needed
#   bash scripts/lint.sh cxx       clang-tidy (.clang-tidy) over the project's
#                                  own C++ in src/, tools/, art/ and fuzz/
#   bash scripts/lint.sh           both
# clang-tidy reads the compile databases of the development build
# (build-test) and the fuzzer build (build-fuzz), two files at a time; a
# missing build folder is configured through its preset, and Qt's generated
# moc and resource files are left out. ESLint and Stylelint are pinned in
# package-lock.json.
set -euo pipefail
cd "$(dirname "$0")/.."

part="${1:-all}"
case "$part" in
    scripts) tools=(flake8 node_modules/.bin/eslint node_modules/.bin/stylelint) ;;
    cxx) tools=(run-clang-tidy clang-tidy) ;;
    all) tools=(flake8 node_modules/.bin/eslint node_modules/.bin/stylelint run-clang-tidy clang-tidy) ;;
    *) echo "usage: bash scripts/lint.sh [scripts|cxx]" >&2; exit 2 ;;
esac
for tool in "${tools[@]}"; do
    if ! command -v "$tool" > /dev/null; then
        echo "$tool is missing: run bash scripts/setup.sh" >&2
        exit 1
    fi
done

if [ "$part" != cxx ]; then
    mapfile -d '' scripts < <(git ls-files -z -- '*.js' '*.mjs')
    mapfile -d '' styles < <(git ls-files -z -- '*.css')
    mapfile -d '' python < <(git ls-files -z -- '*.py')
    node_modules/.bin/eslint --max-warnings 0 "${scripts[@]}"
    node_modules/.bin/stylelint "${styles[@]}"
    flake8 "${python[@]}"
    echo "ESLint, Stylelint and flake8: no findings"
    [ "$part" = scripts ] && exit 0
fi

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

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT

# Formats the tracked sources in place with the house style: C++ with
# clang-format (.clang-format), the page's JavaScript and CSS with Prettier
# (.prettierrc.json, pinned in package-lock.json), Python with Black
# (pyproject.toml).
#   bash scripts/format.sh           format them
#   bash scripts/format.sh --check   change nothing; fail and list each file
#                                    that is not formatted (the test command)
set -euo pipefail
cd "$(dirname "$0")/.."

for tool in clang-format black node_modules/.bin/prettier; do
    if ! command -v "$tool" > /dev/null; then
        echo "$tool is missing: run bash scripts/setup.sh" >&2
        exit 1
    fi
done

mapfile -d '' cxx < <(git ls-files -z -- '*.cpp' '*.h')
mapfile -d '' page < <(git ls-files -z -- '*.js' '*.mjs' '*.css')
mapfile -d '' python < <(git ls-files -z -- '*.py')
if [ "${1:-}" = "--check" ]; then
    failed=0
    clang-format --dry-run --Werror "${cxx[@]}" || failed=1
    node_modules/.bin/prettier --check --log-level warn "${page[@]}" || failed=1
    black --check --quiet "${python[@]}" || failed=1
    if [ "$failed" -ne 0 ]; then
        echo "Some files are not in the house style: run bash scripts/format.sh" >&2
        exit 1
    fi
    echo "Formatting: ${#cxx[@]} C++, ${#page[@]} JavaScript and CSS, ${#python[@]} Python files in the house style"
else
    clang-format -i "${cxx[@]}"
    node_modules/.bin/prettier --write --log-level warn "${page[@]}"
    black --quiet "${python[@]}"
fi

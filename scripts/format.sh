#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT

# Formats the tracked C++ files in place with the house style (.clang-format).
#   bash scripts/format.sh           format them
#   bash scripts/format.sh --check   change nothing; fail and list each file
#                                    that is not formatted (the test command)
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang-format > /dev/null; then
    echo "clang-format is missing: run bash scripts/setup.sh" >&2
    exit 1
fi

mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h')
if [ "${1:-}" = "--check" ]; then
    if ! clang-format --dry-run --Werror "${files[@]}"; then
        echo "Some C++ files are not in the house style: run bash scripts/format.sh" >&2
        exit 1
    fi
    echo "Formatting: ${#files[@]} files in the house style"
else
    clang-format -i "${files[@]}"
fi

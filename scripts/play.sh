#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT

# Installs what is missing, builds Zentile (the release preset, in build/) and
# starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release
cmake --build --preset release --target Zentile
exec ./build/zentile

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT

# Installs the Debian packages that the benchmarks need on top of the
# project's own: the XCB damage library for the window watcher of
# bench/startup.sh and xdotool for its menu walk, python3 for
# bench/stagetool.sh, valgrind for profiling, xprop (x11-utils) to look at
# a window's properties, such as its icon, and AVIF's tools and numpy for
# bench/pictures.py. Run as root on Debian 12.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh x11-utils xdotool valgrind libxcb-damage0-dev python3 \
    libavif-bin python3-numpy

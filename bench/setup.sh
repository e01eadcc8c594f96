#!/usr/bin/env bash
# Installs the Debian packages that the benchmarks need on top of the
# project's own: xev (x11-utils) and xdotool for bench/startup.sh, valgrind
# for profiling. Run as root on Debian 12.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh x11-utils xdotool valgrind

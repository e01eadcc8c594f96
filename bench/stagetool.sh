#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT

# The stage tool's own costs, each against other revisions of the tool: wall
# time, CPU time (user + system) and peak resident memory of
#   zentile-stages check data/Zentile.dat      (reads, checks and solves; draws nothing)
#   zentile-stages render data/Zentile.dat --out SHEET.png   (the whole sheet)
# The programs run alternately, one after the other in each round, each round
# starting with the next one, and the medians are compared. See bench/README.md.
#
#   bash bench/stagetool.sh [--against REV]... [RUNS]     (RUNS per program, default 15)
#
# The working tree's tool is built in BUILD_DIR (default build-bench; BUILD=0
# takes it as it is), each REV's in build-against/. Every program reads the
# working tree's data/Zentile.dat. A REV without render is run for check only.
# Building zentile-stages builds the drawing program that render starts,
# zentile-stages-render, too; older revisions have the one program.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/build_revision.sh

read_against "$@"
set -- "${arguments[@]}"
runs=${1:-15}
build=${BUILD_DIR:-build-bench}
bash bench/setup.sh
if [ "${BUILD:-1}" != 0 ]; then
    build_working_tree "$build" zentile-stages
fi

names=(tool)
programs=("$PWD/$build/zentile-stages")
for rev in "${against[@]}"; do
    echo "Building $rev in build-against/ ..."
    build_revision "$rev" zentile-stages
    names+=("$revision_name")
    programs+=("$(program_in "$revision_build" zentile-stages)")
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Without a display: render runs on the offscreen platform by itself.
unset DISPLAY WAYLAND_DISPLAY

# Each run is timed by wait4(): its wall time from fork to exit, its CPU time
# and its peak resident memory (ru_maxrss), without a shell in between.
python3 - "$runs" "$PWD/data/Zentile.dat" "$work" "${names[@]}" -- "${programs[@]}" <<'PYTHON'
import os, statistics, subprocess, sys, time

runs, data, work = int(sys.argv[1]), sys.argv[2], sys.argv[3]
rest = sys.argv[4:]
split = rest.index("--")
names, programs = rest[:split], rest[split + 1:]

def run(argv):
    start = time.perf_counter()
    child = subprocess.Popen(argv, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    wall = time.perf_counter() - start
    child.returncode = os.waitstatus_to_exitcode(status)
    return child.returncode, wall * 1000, (usage.ru_utime + usage.ru_stime) * 1000, usage.ru_maxrss

def can_render(program):
    return "render" in subprocess.run([program, "--help"], capture_output=True, text=True).stdout

commands = {
    "check": lambda p, n: [p, "check", data],
    "render": lambda p, n: [p, "render", data, "--out", os.path.join(work, n + ".png")],
}
figures = {(c, n): [] for c in commands for n in names}
renders = {n: can_render(p) for n, p in zip(names, programs)}
# Each round starts with the next program: whichever runs first after the
# previous round's renders runs measurably slower (10 % in an A/A run).
for round in range(runs):
    start = round % len(names)
    order = list(zip(names, programs))[start:] + list(zip(names, programs))[:start]
    for command, argv in commands.items():
        for name, program in order:
            if command == "render" and not renders[name]:
                continue
            code, *measures = run(argv(program, name))
            if code != 0:
                sys.exit(f"{name} {command} exited with {code}")
            figures[command, name].append(measures)
    print(".", end="", flush=True)
print()

load = open("/proc/loadavg").read().split()[0]
print(f"\nMedians of {runs} alternated rounds (load average {load}):\n")
header = "| command | measure | " + " | ".join(names) + " | " + " | ".join(f"tool / {n}" for n in names[1:]) + " |"
print(header)
print("|" + "---|" * (header.count("|") - 1))
labels = ["wall time (ms)", "CPU time (ms)", "peak resident memory (kB)"]
for command in commands:
    for i, label in enumerate(labels):
        values = [statistics.median(m[i] for m in figures[command, n]) if figures[command, n] else None for n in names]
        cells = [("–" if v is None else (f"{v:.0f}" if i == 2 else f"{v:.2f}")) for v in values]
        ratios = [("–" if v is None or values[0] is None else f"{values[0] / v:.2f}") for v in values[1:]]
        print(f"| {command} | {label} | " + " | ".join(cells) + " | " + " | ".join(ratios) + " |")
PYTHON

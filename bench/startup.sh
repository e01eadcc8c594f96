#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT

# The game against the floor under one Xvfb: time from process start to the
# first top-level window mapped and to its first frame, CPU time until then,
# peak resident memory after 1 s idle, CPU and wake-ups over 5 s idle on the
# title screen; then the game alone in the slideshow and on the still title
# screen. See bench/README.md.
#
#   bash bench/startup.sh [--against REV]... [RUNS]     (RUNS per program, default 7)
#
# --against REV also builds the game of git revision REV (in build-against/)
# and runs it in the same rounds (game, REV, floor; then REV, floor, game …), so
# that a change's cost shows against the revision before it. It may be given
# more than once.
# BUILD_DIR (default build-bench) is configured (Release) and built first,
# unless BUILD=0 says to take the programs already built there. IDLE=0 skips
# the idle measures (a run then takes about 1.8 s instead of 6.8 s). KEEP=DIR
# keeps the raw figures there.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/build_revision.sh

read_against "$@"
set -- "${arguments[@]}"
runs=${1:-7}
idle=${IDLE:-1}
build=${BUILD_DIR:-build-bench}
bash bench/setup.sh
if [ "${BUILD:-1}" != 0 ]; then
    build_working_tree "$build" Zentile zentile_floor zentile_window_watch
fi
game=$PWD/$build/zentile
floor=$PWD/$build/bench/zentile_floor
watch=$PWD/$build/bench/zentile_window_watch

# The programs of each round, in the order they run.
names=(game)
programs=("$game")
for rev in "${against[@]}"; do
    echo "Building $rev in build-against/ ..."
    build_revision "$rev" Zentile
    names+=("$revision_name")
    programs+=("$(program_in "$revision_build" zentile Zentile)")
done
names+=(floor)
programs+=("$floor")

work=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    [ -n "${KEEP:-}" ] && mkdir -p "$KEEP" && cp "$work"/*.tsv "$KEEP"/ 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# One X server for every run, on a free display number.
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp 5>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$work/display")"
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

# The watcher stamps every top-level window mapped on the screen and its first
# frame (MapNotify and a DAMAGE report) the moment the server tells it, with
# the CPU time the program has used when it is mapped. Without a window
# manager a top-level window is viewable as soon as it is mapped.
mkfifo "$work/events"
"$watch" >"$work/events" &
pids+=($!)
exec {events}<"$work/events"
read -r -t 10 -u "$events" _   # "ready"

drain_events() {
    while read -r -t 0.05 -u "$events" _; do :; done
}

# Waits for the next window mapped: sets mapped_window, mapped_at (seconds)
# and mapped_cpu (ns, -1 if unknown).
wait_for_map() {
    local what window at cpu
    while read -r -t 20 -u "$events" what window at cpu; do
        if [ "$what" = map ]; then
            mapped_window=$window mapped_at=$at mapped_cpu=$cpu
            return 0
        fi
    done
    echo "no window was mapped" >&2
    return 1
}

# Waits for the first frame of mapped_window: sets painted_at.
wait_for_paint() {
    local what window at
    while read -r -t 20 -u "$events" what window at; do
        if [ "$what" = paint ] && [ "$window" = "$mapped_window" ]; then
            painted_at=$at
            return 0
        fi
    done
    echo "window $mapped_window was never drawn" >&2
    return 1
}

# CPU time in ns (the process's CPU clock, ended threads included), CPU ticks
# (utime + stime), voluntary context switches of the main thread and of all
# threads, at this moment.
cpu_snapshot() {
    local pid=$1 ns ticks main all
    ns=$("$watch" --cpu "$pid")
    ticks=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
    main=$(awk '/^voluntary_ctxt_switches/ { print $2 }' "/proc/$pid/status")
    all=$({ cat /proc/"$pid"/task/*/status 2>/dev/null || true; } | awk '/^voluntary_ctxt_switches/ { s += $2 } END { print s + 0 }')
    echo "$ns $ticks $main $all"
}

# Measures CPU over `seconds` of idle; prints ms, ticks, wake-ups main, all.
idle_cpu() {
    local pid=$1 seconds=$2
    local before after
    before=($(cpu_snapshot "$pid"))
    sleep "$seconds"
    after=($(cpu_snapshot "$pid"))
    awk -v a="${before[*]}" -v b="${after[*]}" 'BEGIN {
        split(a, x, " "); split(b, y, " ");
        printf "%.3f %d %d %d\n", (y[1] - x[1]) / 1e6, y[2] - x[2], y[3] - x[3], y[4] - x[4] }'
}

# One run: start, map, first frame, 1 s idle, CPU so far and memory, then
# (unless IDLE=0) 5 s idle and its CPU. Appends a row. The CPU time of the
# first second holds the whole start-up, the first frame included.
run_once() {
    local name=$1 program=$2
    drain_events
    local started=$EPOCHREALTIME
    "$program" >/dev/null 2>&1 &
    local pid=$!
    wait_for_map
    wait_for_paint
    local times
    times=$(awk -v a="$started" -v m="$mapped_at" -v p="$painted_at" -v c="$mapped_cpu" 'BEGIN {
        printf "%.2f\t%.2f\t%s", (m - a) * 1000, (p - a) * 1000, (c < 0) ? "" : sprintf("%.2f", c / 1e6) }')
    sleep 1
    local hwm rss anon cpu_ms first
    first=($(cpu_snapshot "$pid"))
    cpu_ms=$(awk -v ns="${first[0]}" 'BEGIN { printf "%.2f", ns / 1e6 }')
    hwm=$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status")
    rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")
    anon=$(awk '/^RssAnon/ {print $2}' "/proc/$pid/status")
    local idle_row=$'\t\t\t'
    if [ "$idle" != 0 ]; then
        idle_row=$(idle_cpu "$pid" 5)
        idle_row=${idle_row// /$'\t'}
    fi
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    # Lets the X server and the system finish with this program before the
    # next one starts, so that no program pays for the one before it.
    sleep 0.3
    printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$name" "$times" "$cpu_ms" "$hwm" "$rss" "$anon" "$idle_row" >>"$work/runs.tsv"
}

printf 'program\tmapped_ms\tpainted_ms\tcpu_until_mapped_ms\tcpu_first_s_ms\tVmHWM_kB\tVmRSS_kB\tRssAnon_kB\tidle_cpu_ms\tidle_ticks\twakeups_main\twakeups_all\n' >"$work/runs.tsv"
per_run=$([ "$idle" != 0 ] && echo 6.8 || echo 1.8)
echo "Display $DISPLAY; $runs rounds of ${names[*]} (about $(awk -v r="$runs" -v n="${#names[@]}" -v s="$per_run" 'BEGIN { print int(r * n * s) }') s)."
# Each round starts with the next program, so that no program always runs
# right after the same other one.
for i in $(seq 0 $((runs - 1))); do
    for j in "${!names[@]}"; do
        k=$(((i + j) % ${#names[@]}))
        run_once "${names[k]}" "${programs[k]}"
    done
    printf '.'
done
echo

median() {   # column of runs.tsv for one program
    awk -F'\t' -v p="$1" -v c="$2" '$1 == p { print $c }' "$work/runs.tsv" | sort -g \
        | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

ratio() {   # a / b to two places, or "–"
    awk -v a="$1" -v b="$2" 'BEGIN { if (a != "" && b != "" && b > 0) printf "%.2f", a / b; else printf "–" }'
}

# One markdown table: a column per program, the ratio of each game to the
# floor, and the working tree's to each REV's.
echo
echo "Medians of $runs alternated rounds under one Xvfb ($(uptime | sed 's/.*load/load/')):"
echo
header="| measure |"
rule="|---|"
for n in "${names[@]}"; do header+=" $n |"; rule+="---|"; done
last=$((${#names[@]} - 1))
for n in "${names[@]:0:last}"; do header+=" $n / floor |"; rule+="---|"; done
for n in "${names[@]:1:last-1}"; do header+=" game / $n |"; rule+="---|"; done
echo "$header"
echo "$rule"
row() {
    local label=$1 column=$2 n line values=()
    line="| $label |"
    for n in "${names[@]}"; do
        values+=("$(median "$n" "$column")")
        line+=" ${values[-1]} |"
    done
    local k
    for ((k = 0; k < last; k++)); do line+=" $(ratio "${values[k]}" "${values[last]}") |"; done
    for ((k = 1; k < last; k++)); do line+=" $(ratio "${values[0]}" "${values[k]}") |"; done
    echo "$line"
}
row "start to window mapped (ms)" 2
row "start to first frame (ms)" 3
row "CPU until mapped (ms)" 4
row "CPU time of the first second (ms)" 5
row "peak resident memory VmHWM (kB)" 6
row "resident memory after 1 s (kB)" 7
row "anonymous memory RssAnon after 1 s (kB)" 8
if [ "$idle" != 0 ]; then
    row "CPU over 5 s idle (ms)" 9
    row "CPU ticks over 5 s idle (1/100 s)" 10
    row "wake-ups, main thread, 5 s idle" 11
    row "wake-ups, all threads, 5 s idle" 12
fi
[ "$idle" = 0 ] && exit 0

# The game alone through its other idle states: the slideshow (one 5 s tick
# falls in the window) and the still title screen after a game is stopped
# (no timer runs).
echo
echo "The game's idle states (one run, 5 s each):"
drain_events
"$game" >/dev/null 2>&1 &
pid=$!
wait_for_map
window=$mapped_window
start=$mapped_at
sleep_until() {   # seconds after the window was mapped
    local left
    left=$(awk -v s="$start" -v d="$1" -v now="$EPOCHREALTIME" 'BEGIN { l = s + d - now; print (l > 0) ? l : 0 }')
    sleep "$left"
}
printf '%-34s %10s %8s %12s %12s %12s\n' state cpu_ms ticks wakeups_main wakeups_all timer_ticks
report_state() {   # label, then how many ticks of the game's timers fall in the 5 s
    local label=$1 timer_ticks=$2 ms ticks main all
    read -r ms ticks main all <<<"$(idle_cpu "$pid" 5)"
    printf '%-34s %10s %8s %12s %12s %12s\n' "$label" "$ms" "$ticks" "$main" "$all" "$timer_ticks"
    printf '%s\t%s\t%s\t%s\t%s\t%s\n' "$label" "$ms" "$ticks" "$main" "$all" "$timer_ticks" >>"$work/states.tsv"
}
printf 'state\tcpu_ms\tticks\twakeups_main\twakeups_all\ttimer_ticks\n' >"$work/states.tsv"
sleep_until 1
report_state "title screen, 1 s ticks (1-6 s)" 5
sleep_until 8
report_state "slideshow, 5 s tick (8-13 s)" 1

# Start a 7x7 game from the menu and stop it: the still title screen.
# Each menu that opens is a window mapped, so counting them tells whether the
# walk went as planned (a password box would be one more).
menu_pick() {   # expected menus, then the keys that walk the ゲーム menu
    local expected=$1 key line opened=0
    shift
    drain_events
    xdotool mousemove --window "$window" 20 9 click 1
    sleep 0.4
    for key in "$@"; do
        xdotool key "$key"
        sleep 0.15
    done
    sleep 0.4
    while read -r -t 0.05 -u "$events" line; do
        [[ $line == map* ]] && opened=$((opened + 1))
    done
    if [ "$opened" != "$expected" ]; then
        echo "The menu walk $* opened $opened menus, not $expected: the figure below is not of the still title screen." >&2
    fi
}
menu_pick 3 Down Right Down Down Right Return   # スタート > ７×７ > 2色
menu_pick 1 Down Return                         # 中止 (スタート is disabled)
xdotool mousemove 1200 1000
sleep 1
report_state "still title screen after 中止" 0
kill "$pid"
wait "$pid" 2>/dev/null || true

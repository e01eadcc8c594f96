#!/usr/bin/env bash
# The game against the floor under one Xvfb: time from process start to the
# first top-level window mapped, peak resident memory after 1 s idle, CPU and
# wake-ups over 5 s idle on the title screen; then the game alone in the
# slideshow and on the still title screen. See bench/README.md.
#
#   bash bench/startup.sh [RUNS]     (RUNS per program, default 7)
#
# BUILD_DIR (default build-bench) is configured (Release) and built first,
# unless BUILD=0 says to take the programs already built there. KEEP=DIR
# keeps the raw figures there.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-7}
build=${BUILD_DIR:-build-bench}
bash bench/setup.sh
if [ "${BUILD:-1}" != 0 ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZENTILE_BENCHMARKS=ON -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$build" -j2 --target Zentile zentile_floor >/dev/null
fi
game=$PWD/$build/zentile
floor=$PWD/$build/bench/zentile_floor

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

# xev reports every window mapped on the screen as it happens (MapNotify from
# SubstructureNotify on the root window) and flushes each event; the shell
# stamps the line the moment it arrives. Without a window manager a top-level
# window is viewable as soon as it is mapped.
mkfifo "$work/xev"
xev -root -event substructure >"$work/xev" 2>/dev/null &
pids+=($!)
exec {events}<"$work/xev"
sleep 0.3

drain_events() {
    while read -r -t 0.05 -u "$events" _; do :; done
}

# Waits for the next window mapped: stamps mapped_at, keeps its id in
# mapped_window.
wait_for_map() {
    local line
    while read -r -t 20 -u "$events" line; do
        if [[ $line == MapNotify* ]]; then
            mapped_at=$EPOCHREALTIME
            read -r -t 1 -u "$events" line
            mapped_window=${line##*window }
            mapped_window=${mapped_window%%,*}
            return 0
        fi
    done
    echo "no window was mapped" >&2
    return 1
}

# CPU time in ns (schedstat), CPU ticks (utime + stime), voluntary context
# switches of the main thread and of all threads, at this moment.
cpu_snapshot() {
    local pid=$1 ns ticks main all
    ns=$({ cat /proc/"$pid"/task/*/schedstat 2>/dev/null || true; } | awk '{ s += $1 } END { print s + 0 }')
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

# One run: start, map, 1 s idle, CPU so far and memory, 5 s idle, CPU.
# Appends a row. The CPU time of the first second holds the whole start-up,
# the first frame included, which the window is mapped before.
run_once() {
    local name=$1 program=$2
    drain_events
    local started=$EPOCHREALTIME
    "$program" >/dev/null 2>&1 &
    local pid=$!
    wait_for_map
    local startup_ms
    startup_ms=$(awk -v a="$started" -v b="$mapped_at" 'BEGIN { printf "%.2f", (b - a) * 1000 }')
    sleep 1
    local hwm rss cpu_ms first
    first=($(cpu_snapshot "$pid"))
    cpu_ms=$(awk -v ns="${first[0]}" 'BEGIN { printf "%.2f", ns / 1e6 }')
    hwm=$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status")
    rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")
    local idle
    idle=$(idle_cpu "$pid" 5)
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    printf '%s\t%s\t%s\t%s\t%s\t%s\n' "$name" "$startup_ms" "$cpu_ms" "$hwm" "$rss" "${idle// /$'\t'}" >>"$work/runs.tsv"
}

printf 'program\tstartup_ms\tcpu_first_s_ms\tVmHWM_kB\tVmRSS_kB\tidle_cpu_ms\tidle_ticks\twakeups_main\twakeups_all\n' >"$work/runs.tsv"
echo "Display $DISPLAY; $runs runs each, game and floor alternating (about $((runs * 14)) s)."
for i in $(seq "$runs"); do
    run_once game "$game"
    run_once floor "$floor"
    printf '.'
done
echo

median() {   # column of runs.tsv for one program
    awk -F'\t' -v p="$1" -v c="$2" '$1 == p { print $c }' "$work/runs.tsv" | sort -g \
        | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

echo
echo "Medians of $runs runs each (game and floor alternating under one Xvfb):"
printf '%-34s %12s %12s %8s\n' measure game floor ratio
row() {
    local label=$1 column=$2 g f
    g=$(median game "$column")
    f=$(median floor "$column")
    awk -v l="$label" -v g="$g" -v f="$f" 'BEGIN {
        r = (f > 0) ? sprintf("%.2f", g / f) : "-";
        printf "%-34s %12s %12s %8s\n", l, g, f, r }'
}
row "start to window mapped (ms)" 2
row "CPU time of the first second (ms)" 3
row "peak resident memory VmHWM (kB)" 4
row "resident memory after 1 s (kB)" 5
row "CPU over 5 s idle (ms)" 6
row "CPU ticks over 5 s idle (1/100 s)" 7
row "wake-ups, main thread, 5 s idle" 8
row "wake-ups, all threads, 5 s idle" 9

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
        [[ $line == MapNotify* ]] && opened=$((opened + 1))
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

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT
#
# The game on Wayland: starts Weston's headless backend on a socket of its own
# (in a private runtime folder), then
#  - runs the built game with -platform wayland: its window must ask for the
#    title Zentile and the desktop id as its app id, Qt must print nothing but
#    the protocol trace, and a screenshot of the compositor is kept;
#  - runs tst_wayland, which plays a stage by keyboard in a native Wayland
#    window and fails on any Qt warning.
#
#   run_in_weston.sh GAME TST_WAYLAND APP_ID SCREENSHOT_DIR
set -euo pipefail

game=$1
test_program=$2
app_id=$3
screenshots=$4

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

runtime=$(mktemp -d)
chmod 0700 "$runtime"
weston_pid=
game_pid=
cleanup() {
    [ -z "$game_pid" ] || kill "$game_pid" 2> /dev/null || true
    [ -z "$weston_pid" ] || kill "$weston_pid" 2> /dev/null || true
    wait 2> /dev/null || true
    rm -rf "$runtime"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR=$runtime
export WAYLAND_DISPLAY=zentile-test-$$
unset DISPLAY   # no way back to X11
# --debug lets weston-screenshooter take its picture; pixman draws the output.
weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --use-pixman --debug \
    --width=1024 --height=768 --idle-time=0 > "$runtime/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
    [ -S "$runtime/$WAYLAND_DISPLAY" ] && break
    kill -0 "$weston_pid" 2> /dev/null || { cat "$runtime/weston.log"; fail "weston did not start"; }
    sleep 0.1
done
[ -S "$runtime/$WAYLAND_DISPLAY" ] || fail "weston made no socket"

echo "== the game as a native Wayland client"
# A stage file beside the program comes from the build; the player's folder is
# an empty one, so a file of the tester's never changes what runs.
export XDG_DATA_HOME=$runtime/data
WAYLAND_DEBUG=client QT_QPA_PLATFORM= "$game" -platform wayland > "$runtime/game.out" 2> "$runtime/game.err" &
game_pid=$!
# The window is up once its first buffer is committed.
for _ in $(seq 100); do
    grep -q 'wl_surface@[0-9]*\.commit()' "$runtime/game.err" 2> /dev/null && break
    kill -0 "$game_pid" 2> /dev/null || { cat "$runtime/game.err"; fail "the game ended"; }
    sleep 0.1
done
sleep 1   # the title and the opening art drawn
grep -q 'xdg_toplevel@[0-9]*\.set_title("Zentile")' "$runtime/game.err" || fail "no window titled Zentile"
grep -q "xdg_toplevel@[0-9]*\.set_app_id(\"$app_id\")" "$runtime/game.err" || fail "the app id is not $app_id"
mkdir -p "$screenshots"
(cd "$runtime" && weston-screenshooter) || fail "weston-screenshooter"
mv "$runtime"/wayland-screenshot-*.png "$screenshots/weston.png"
kill "$game_pid"
wait "$game_pid" 2> /dev/null || true
game_pid=
# Everything the game printed that is not the protocol trace is Qt talking.
if grep -v '^\[ *[0-9.]*\] ' "$runtime/game.err" | grep -v '^$'; then fail "the game printed the lines above"; fi

echo "== keyboard play in a Wayland window"
QT_QPA_PLATFORM=wayland timeout 120 "$test_program" || fail "tst_wayland (status $?; 124 is a hang)"
echo "Wayland: all checks passed (screenshot: $screenshots/weston.png)"

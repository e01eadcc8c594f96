#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT
#
# Runs a command in a desktop session of its own, so that two test runs on one
# machine never meet: a fresh runtime folder (XDG_RUNTIME_DIR, where the
# accessibility bus and any Wayland socket live, instead of the user's
# ~/.cache/at-spi), a session bus, and with --x11 an X server (Xvfb) on a
# display number the server itself finds free.
#
#   private-session.sh [--x11] COMMAND [ARGUMENTS...]
set -euo pipefail

x11=
if [ "${1:-}" = "--x11" ]; then
    x11=1
    shift
fi

runtime=$(mktemp -d -t zentile-session.XXXXXX)
chmod 0700 "$runtime"
xvfb_pid=
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2> /dev/null || true
        wait "$xvfb_pid" 2> /dev/null || true
    fi
    # Browsers start the desktop portals on the session bus, and the document
    # portal keeps its folder mounted here until it sees the bus gone.
    if mountpoint -q "$runtime/doc" 2> /dev/null; then
        fusermount3 -u -z "$runtime/doc" 2> /dev/null || umount -l "$runtime/doc" 2> /dev/null || true
    fi
    rm -rf "$runtime"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR=$runtime
unset DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY

if [ -n "$x11" ]; then
    # -displayfd: the server takes the first free number and writes it once it
    # listens, unlike xvfb-run's guess, which two runs starting together share.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$runtime/display" 2> "$runtime/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 150); do
        [ -s "$runtime/display" ] && break
        kill -0 "$xvfb_pid" 2> /dev/null || { cat "$runtime/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
        sleep 0.1
    done
    [ -s "$runtime/display" ] || { echo "Xvfb gave no display number" >&2; exit 1; }
    export DISPLAY=:$(head -n 1 "$runtime/display")
    unset XAUTHORITY
fi

status=0
dbus-run-session -- "$@" || status=$?
exit "$status"

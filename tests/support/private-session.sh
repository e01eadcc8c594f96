#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT
#
# Runs a command in a desktop session of its own, so that two test runs on one
# machine never meet: a fresh runtime folder (XDG_RUNTIME_DIR, where the
# accessibility bus and any Wayland socket live, instead of the user's
# ~/.cache/at-spi), a session bus, and with --x11 an X server (Xvfb) on a
# display number the server itself finds free. Once the command has ended, so
# does everything the session started, and its folder goes, mounts and all;
# the exit status is the command's.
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

# The processes this session left running: the bus's services (which the bus
# daemon starts apart from itself, so that they outlive it for a moment, a
# desktop's document portal with a FUSE mount in the runtime folder among
# them) and anything the command left behind. They are known by the runtime
# folder in the environment they started with.
leftovers() {
    grep -lzxF "XDG_RUNTIME_DIR=$runtime" /proc/[0-9]*/environ 2> /dev/null | sed -n 's|^/proc/\([0-9]*\)/environ$|\1|p'
}

end_leftovers() {
    local pids
    pids=$(leftovers)
    [ -n "$pids" ] || return 0
    kill -TERM $pids 2> /dev/null
    for _ in $(seq 50); do
        pids=$(leftovers)
        [ -n "$pids" ] || return 0
        sleep 0.1
    done
    kill -KILL $pids 2> /dev/null
}

# Mounts in the runtime folder, innermost first; mountinfo escapes blanks and
# backslashes in octal.
mounts_inside() {
    local mount_point
    while read -r _ _ _ _ mount_point _; do
        mount_point=$(printf '%b' "$mount_point")
        case "$mount_point" in "$runtime"/*) echo "$mount_point" ;; esac
    done < /proc/self/mountinfo | sort -r
}

# The verdict is the command's: a leftover that cannot be ended or removed is
# reported, never turned into a failure.
cleanup() {
    set +e
    export -n XDG_RUNTIME_DIR   # so that what runs from here is no leftover itself
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2> /dev/null
        wait "$xvfb_pid" 2> /dev/null
    fi
    end_leftovers
    local mount_point
    while IFS= read -r mount_point; do
        fusermount3 -u -z "$mount_point" 2> /dev/null || umount -l "$mount_point" \
            || echo "private-session: could not unmount $mount_point" >&2
    done < <(mounts_inside)
    rm -rf "$runtime" || echo "private-session: could not remove $runtime" >&2
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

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

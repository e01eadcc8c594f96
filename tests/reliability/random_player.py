#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT

"""A random player: starts the game in an X server (the test gives one) and,
for a bounded time, sends seeded random input to whatever windows it shows:
clicks of every mouse button anywhere on them (menus, cells, message boxes,
the password box, the version dialog, the slideshow), keys (arrows, the
keypad, Space, Return, Escape, Tab, Alt alone and with others) and typed
passwords. It fails on a crash, a hang (a window that stops answering the
window manager's _NET_WM_PING), a sanitizer report or any line the game
writes to standard error, such as a Qt warning.

    random_player.py --program build-asan/zentile --facts build-asan/tests/zentile-test-facts.json
        [--seconds N] [--seed S]

The facts file, which the build writes, holds the game's passwords.

The seed is printed first; the same seed gives the same choices again (the
timing of the game may still differ). --seconds and --seed may also come
from ZENTILE_RANDOM_SECONDS and ZENTILE_RANDOM_SEED.
"""

import argparse
import json
import os
import random
import subprocess
import sys
import tempfile
import time

from Xlib import X, XK, display, protocol
from Xlib.error import XError
from Xlib.ext import xtest

PING_EVERY = 1.0  # seconds between pings of each window
PING_PATIENCE = 10.0  # seconds a window may take to answer a ping
PAUSE = 0.02  # seconds between actions, so the game sees each on its own

KEYS = [
    "Left",
    "Right",
    "Up",
    "Down",
    "KP_Left",
    "KP_Right",
    "KP_Up",
    "KP_Down",
    "KP_4",
    "KP_6",
    "KP_8",
    "KP_2",
    "KP_Enter",
    "space",
    "Return",
    "Escape",
    "Tab",
    "ISO_Left_Tab",
    "Home",
    "End",
    "BackSpace",
    "F1",
    "F10",
    "Menu",
]
SANITIZER_MARKS = (
    "ERROR: AddressSanitizer",
    "ERROR: LeakSanitizer",
    "runtime error:",
    "UndefinedBehaviorSanitizer",
    "SUMMARY: ",
)


class Failure(Exception):
    pass


class Game:
    """The game process and what it has written to standard error."""

    def __init__(self, program, log_dir, number):
        self.log_path = os.path.join(log_dir, "stderr-%d.txt" % number)
        self.log = open(self.log_path, "wb")
        env = dict(os.environ)
        env["QT_QPA_PLATFORM"] = "xcb"
        env.setdefault("XDG_RUNTIME_DIR", log_dir)
        self.process = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=self.log, env=env)

    def errors(self):
        self.log.flush()
        with open(self.log_path, "rb") as f:
            return f.read().decode("utf-8", "replace")

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.log.close()


class Player:
    def __init__(self, args, rng):
        self.args = args
        self.rng = rng
        self.display = display.Display()
        self.root = self.display.screen().root
        # Qt answers a ping on the root window, to those who watch its structure.
        self.root.change_attributes(event_mask=X.StructureNotifyMask | X.SubstructureNotifyMask)
        self.atoms = {
            name: self.display.intern_atom(name)
            for name in ("_NET_WM_PID", "_NET_WM_PING", "WM_PROTOCOLS", "WM_DELETE_WINDOW")
        }
        with open(args.facts, encoding="utf-8") as facts:
            self.passwords = list(json.load(facts)["passwords"].values())
        self.pending = {}  # window id -> time of the unanswered ping
        self.last_ping = {}
        self.actions = 0
        self.starts = 0
        self.log_dir = tempfile.mkdtemp(prefix="zentile-random-")
        self.game = None

    # --- the game's windows -------------------------------------------------

    def windows(self):
        """The game's mapped top-level windows (popup menus too), bottom to top."""
        found = []
        try:
            for window in self.root.query_tree().children:
                attributes = window.get_attributes()
                if attributes.map_state != X.IsViewable:
                    continue
                pid = window.get_full_property(self.atoms["_NET_WM_PID"], X.AnyPropertyType)
                if attributes.override_redirect or (pid and pid.value[0] == self.game.process.pid):
                    found.append(window)
        except XError:
            pass  # a window went away while it was looked at
        return found

    def start_game(self):
        if self.game:
            self.game.stop()
        self.starts += 1
        self.game = Game(self.args.program, self.log_dir, self.starts)
        self.pending.clear()
        self.last_ping.clear()
        deadline = time.monotonic() + 60
        while not self.windows():
            self.check_game()
            if time.monotonic() > deadline:
                raise Failure("the game showed no window within 60 s")
            time.sleep(0.1)

    def check_game(self):
        errors = self.game.errors()
        for mark in SANITIZER_MARKS:
            if mark in errors:
                raise Failure("sanitizer report:\n" + errors)
        if errors.strip():
            raise Failure("the game wrote to standard error:\n" + errors)
        code = self.game.process.poll()
        if code is not None and code != 0:
            raise Failure("the game ended with status %d" % code)
        return code is None

    # --- hangs ----------------------------------------------------------------

    def ping(self, window):
        """Sends _NET_WM_PING as a window manager does; the window's event loop answers it."""
        stamp = int(time.monotonic() * 1000) & 0xFFFFFFFF
        event = protocol.event.ClientMessage(
            window=window,
            client_type=self.atoms["WM_PROTOCOLS"],
            data=(32, [self.atoms["_NET_WM_PING"], stamp, window.id, 0, 0]),
        )
        window.send_event(event, event_mask=X.NoEventMask)
        self.pending.setdefault(window.id, time.monotonic())
        self.last_ping[window.id] = time.monotonic()

    def watch_for_hangs(self):
        while self.display.pending_events():
            event = self.display.next_event()
            if event.type == X.ClientMessage and event.client_type == self.atoms["WM_PROTOCOLS"]:
                data = event.data[1]
                if data[0] == self.atoms["_NET_WM_PING"]:
                    self.pending.pop(data[2], None)
            elif event.type == X.DestroyNotify:
                self.pending.pop(event.window.id, None)
        now = time.monotonic()
        live = set()
        for window in self.windows():
            live.add(window.id)
            if window.get_attributes().override_redirect:
                continue  # popup menus take no part in the window manager's protocols
            protocols = window.get_wm_protocols() or []
            if self.atoms["_NET_WM_PING"] in protocols and now - self.last_ping.get(window.id, 0) > PING_EVERY:
                self.ping(window)
        for window_id, since in list(self.pending.items()):
            if window_id not in live:
                del self.pending[window_id]
            elif now - since > PING_PATIENCE:
                raise Failure("window 0x%x has not answered a ping for %.0f s" % (window_id, now - since))

    # --- input ------------------------------------------------------------------

    def key(self, name, modifiers=()):
        codes = [self.display.keysym_to_keycode(XK.string_to_keysym(m)) for m in modifiers]
        code = self.display.keysym_to_keycode(XK.string_to_keysym(name))
        if not code:
            return
        for c in codes:
            xtest.fake_input(self.display, X.KeyPress, c)
        xtest.fake_input(self.display, X.KeyPress, code)
        xtest.fake_input(self.display, X.KeyRelease, code)
        for c in reversed(codes):
            xtest.fake_input(self.display, X.KeyRelease, c)

    def click(self, windows):
        # Mostly the topmost window: a box or a menu in front gets answered.
        window = windows[-1] if self.rng.random() < 0.6 else self.rng.choice(windows)
        try:
            geometry = window.get_geometry()
            if not window.get_attributes().override_redirect:
                window.set_input_focus(X.RevertToParent, X.CurrentTime)  # as a click-to-focus manager would
        except XError:
            return
        x = geometry.x + self.rng.randrange(max(1, geometry.width))
        y = geometry.y + self.rng.randrange(max(1, geometry.height))
        button = self.rng.choice([1, 1, 1, 1, 2, 3, 4, 5])
        xtest.fake_input(self.display, X.MotionNotify, x=x, y=y)
        xtest.fake_input(self.display, X.ButtonPress, button)
        if self.rng.random() < 0.1:  # a double click now and then
            xtest.fake_input(self.display, X.ButtonRelease, button)
            xtest.fake_input(self.display, X.ButtonPress, button)
        xtest.fake_input(self.display, X.ButtonRelease, button)

    def act(self):
        windows = self.windows()
        if not windows:
            return
        choice = self.rng.random()
        if choice < 0.5:
            self.click(windows)
        elif choice < 0.8:
            self.key(self.rng.choice(KEYS))
        elif choice < 0.9:
            self.key(
                self.rng.choice(["Alt_L", "Down", "Up", "Left", "Right", "Return", "Escape", "F4"]), modifiers=["Alt_L"]
            )
        else:
            text = (
                self.rng.choice(self.passwords)
                if self.rng.random() < 0.5
                else "".join(
                    self.rng.choice("abcdefghijklmnopqrstuvwxyz0123456789 ") for _ in range(self.rng.randrange(1, 9))
                )
            )
            for letter in text:
                self.key("space" if letter == " " else letter)
            self.key("Return")
        self.display.sync()
        self.actions += 1

    def play(self, seconds):
        self.start_game()
        end = time.monotonic() + seconds
        try:
            while time.monotonic() < end:
                if not self.check_game():
                    self.start_game()  # the player chose to end the game: start it again
                self.act()
                time.sleep(PAUSE)
                self.watch_for_hangs()
            # Every window still answers, and the game ends cleanly when asked.
            time.sleep(1)
            self.watch_for_hangs()
            self.check_game()
            self.close_game()
        finally:
            self.game.stop()

    def close_game(self):
        """Closes every window as a window manager would and waits for a clean end."""
        deadline = time.monotonic() + 30
        while self.game.process.poll() is None and time.monotonic() < deadline:
            for window in self.windows():
                protocols = window.get_wm_protocols() or []
                if self.atoms["WM_DELETE_WINDOW"] in protocols:
                    event = protocol.event.ClientMessage(
                        window=window,
                        client_type=self.atoms["WM_PROTOCOLS"],
                        data=(32, [self.atoms["WM_DELETE_WINDOW"], X.CurrentTime, 0, 0, 0]),
                    )
                    window.send_event(event, event_mask=X.NoEventMask)
            self.key("Escape")  # a box in front is answered first
            self.display.sync()
            time.sleep(0.5)
        if self.game.process.poll() is None:
            raise Failure("the game did not end when its windows were closed")
        self.check_game()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--facts", required=True, help="the game's facts file that the build writes")
    parser.add_argument("--seconds", type=float, default=float(os.environ.get("ZENTILE_RANDOM_SECONDS", 60)))
    parser.add_argument("--seed", type=int, default=os.environ.get("ZENTILE_RANDOM_SEED"))
    args = parser.parse_args()
    seed = args.seed if args.seed is not None else random.SystemRandom().randrange(2**32)
    print("random player: seed %d (replay with --seed %d), %.0f s" % (seed, seed, args.seconds), flush=True)

    player = Player(args, random.Random(seed))
    started = time.monotonic()
    try:
        player.play(args.seconds)
    except Failure as failure:
        print("random player: FAILED after %d actions (seed %d): %s" % (player.actions, seed, failure), flush=True)
        return 1
    elapsed = time.monotonic() - started
    print(
        "random player: passed, seed %d: %d actions in %.0f s (%.0f a minute), %d game start(s)"
        % (seed, player.actions, elapsed, player.actions * 60 / elapsed, player.starts),
        flush=True,
    )
    return 0


if __name__ == "__main__":
    sys.exit(main())

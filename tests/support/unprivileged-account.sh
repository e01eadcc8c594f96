#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT

# Makes the system account that tests run as root use to act as an ordinary
# user (see Unprivileged.h). CTest runs this once per test run, before every
# test that needs the account. As another user than root there is nothing
# to do: those tests then are the ordinary user themselves.
set -eu
account="$1"
[ "$(id -u)" -eq 0 ] || exit 0
getent passwd "$account" >/dev/null && exit 0
exec useradd --system --user-group --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$account"

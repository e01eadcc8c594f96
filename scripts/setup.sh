#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT

# Installs the Debian packages that building, playing and testing Zentile need,
# asking apt only for those that are missing. Package names given as
# arguments are installed too. Then installs the page's style tools from the
# npm registry, at the versions package-lock.json pins, into node_modules/
# (again only when the lock file has changed). Run as root on Debian 12.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev qt6-svg-dev
    qt6-base-private-dev
    fonts-ipafont-gothic fonts-blankenburg
    webp qt6-image-formats-plugins   # the web page's WebP pictures: cwebp writes them, Qt reads them in tests
    xvfb xauth
    xdotool python3-xlib   # python3-xlib: the random player of the sanitizer build
    x11-utils              # xprop: the window icon the real-window test reads
    dbus at-spi2-core python3-pyatspi
    libbenchmark-dev
    dpkg-dev file lintian appstream desktop-file-utils man-db
    passwd util-linux   # useradd and setpriv: tests that run as an ordinary user under root
    clang libclang-rt-14-dev
    emscripten nodejs python3 chromium chromium-driver python3-selenium python3-pil   # the web page and its test
    firefox-esr python3-websocket webkit2gtk-driver   # the page's tests in Firefox (WebDriver BiDi) and WebKitGTK
    python3-fonttools python3-brotli   # the web page's title font, cut and packed as WOFF2
    terser cleancss                    # the web page's scripts and style, compressed
    node-acorn                         # the build's check of the module's calls into the page's script
    clang-format clang-tidy   # scripts/format.sh and scripts/lint.sh
    black flake8              # the same for the Python
    gcovr                     # scripts/coverage.sh
    reuse                       # the licence check of the test command
    weston qt6-wayland          # the game as a native Wayland client
    "$@"
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get -o DPkg::Lock::Timeout=600 update -qq
    apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
fi

# npm comes with a Node.js from nodejs.org's packages; Debian's own nodejs has it apart.
if ! command -v npm > /dev/null; then
    apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends npm
fi
cd "$(dirname "$0")/.."
stamp=node_modules/.installed-from
if [ ! -f "$stamp" ] || ! cmp -s package-lock.json "$stamp"; then
    echo "Installing the style tools of package-lock.json"
    npm ci --no-audit --no-fund --loglevel=error
    cp package-lock.json "$stamp"
fi

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT
#
# The release tarball: makes it with CPack's source packager, checks that it
# holds every file of the checkout that git tracks (where the checkout is a git
# work tree) and nothing of version control, builds or CI, then unpacks it
# into an empty folder and builds and installs it there as a packager does (a
# release build without the tests, installed into a staging folder), with git
# out of reach. The build fails if it names any path of the checkout the
# tarball was made from; the installed programs must run. The tests
# themselves run in the checkout's own builds: from the tarball, what could
# differ is a file left out, which the list of tracked files catches.
#
#   check_tarball.sh BUILD_DIR SOURCE_DIR VERSION
set -euo pipefail

build=$(cd "$1" && pwd)
checkout=$(cd "$2" && pwd)
version=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
step() { echo "== $*"; }

step "make the tarball"
cpack --config "$build/CPackSourceConfig.cmake" -B "$work/package" > cpack.log 2>&1 || { cat cpack.log; fail "cpack"; }
tarball=$work/package/zentile-$version.tar.gz
[ -f "$tarball" ] || { ls -R "$work/package"; fail "no zentile-$version.tar.gz"; }
tar -tzf "$tarball" > contents.list
grep -v "^zentile-$version/" contents.list && fail "entries outside zentile-$version/"
for unwanted in '/\.git(/|$)' '/\.ci(/|$)' '/build[^/]*/' '/\.gitignore$' '/CMakeCache\.txt$' '/compile_commands\.json$' \
        '/node_modules/' '/__pycache__/'; do
    if grep -E -- "$unwanted" contents.list; then fail "the tarball holds the entries above"; fi
done
for needed in CMakeLists.txt LICENSE LICENSES/MIT.txt .reuse/dep5 data/Zentile.dat tests/CMakeLists.txt; do
    grep -qx "zentile-$version/$needed" contents.list || fail "the tarball lacks $needed"
done
# Every tracked file but those the tarball leaves out on purpose.
if git -C "$checkout" rev-parse --is-inside-work-tree > /dev/null 2>&1; then
    git -C "$checkout" ls-files -z | tr '\0' '\n' | grep -Ev '^(\.ci/|\.gitignore$)' | LC_ALL=C sort > tracked.list
    sed -n "s|^zentile-$version/||p" contents.list | grep -v '/$' | LC_ALL=C sort > shipped.list
    missing=$(LC_ALL=C comm -23 tracked.list shipped.list)
    [ -z "$missing" ] || fail "the tarball lacks these tracked files: $(echo $missing)"
else
    echo "$checkout is no git work tree: the tarball's file list is not compared with git's"
fi
files=$(grep -vc '/$' contents.list)
echo "zentile-$version.tar.gz: $files files, $(stat -c %s "$tarball") bytes"

step "unpack into an empty folder, build and install it there as a packager does"
mkdir empty
tar -xzf "$tarball" -C empty
source=$work/empty/zentile-$version
# git answers nothing here: a build step that asks it fails loudly.
mkdir no-git
printf '#!/bin/sh\necho "git called in the tarball build: $*" >&2\nexit 1\n' > no-git/git
chmod +x no-git/git
export PATH=$work/no-git:$PATH
export GIT_CEILING_DIRECTORIES=$work
cmake -S "$source" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DCMAKE_INSTALL_PREFIX=/usr > configure.log 2>&1 || { cat configure.log; fail "configure from the tarball"; }
cmake --build "$work/build" > build.log 2>&1 || { tail -n 50 build.log; fail "build from the tarball"; }
# Nothing of the build may come from the checkout the tarball was made from
# (grep: 0 found, 1 none, 2 could not search).
status=0
grep -rlF --include=CMakeCache.txt --include='*.ninja' --include='*.cmake' --include='*.txt' --include='*.d' \
    -- "$checkout/" "$work/build" || status=$?
case $status in
    0) fail "the files above name the checkout $checkout" ;;
    1) ;;
    *) fail "could not search the tarball's build for the checkout's path" ;;
esac
DESTDIR=$work/staged cmake --install "$work/build" > install.log 2>&1 || { cat install.log; fail "install from the tarball"; }
# The installed programs run: the game tells its version, the stage tool
# checks the installed stage file.
staged=$work/staged/usr
QT_QPA_PLATFORM=offscreen "$staged/games/zentile" --version > run.log 2>&1 || { cat run.log; fail "the installed game"; }
grep -qF "$version" run.log || { cat run.log; fail "the installed game tells no version $version"; }
"$staged/games/zentile-stages" check "$(find "$staged" -name Zentile.dat)" > run.log 2>&1 \
    || { cat run.log; fail "the installed zentile-stages on the installed stage file"; }
echo "tarball: all checks passed"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT
#
# The release tarball: makes it with CPack's source packager, checks that it
# holds the sources and nothing of version control, builds or CI, then
# unpacks it into an empty folder and configures, builds and runs the quick
# tests there, with git out of reach. The build fails if it names any path of
# the checkout the tarball was made from.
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
files=$(grep -vc '/$' contents.list)
echo "zentile-$version.tar.gz: $files files, $(stat -c %s "$tarball") bytes"

step "unpack into an empty folder, build and run the quick tests there"
mkdir empty
tar -xzf "$tarball" -C empty
source=$work/empty/zentile-$version
# git answers nothing here: a build step that asks it fails loudly.
mkdir no-git
printf '#!/bin/sh\necho "git called in the tarball build: $*" >&2\nexit 1\n' > no-git/git
chmod +x no-git/git
export PATH=$work/no-git:$PATH
export GIT_CEILING_DIRECTORIES=$work
cmake -S "$source" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON > configure.log 2>&1 \
    || { cat configure.log; fail "configure from the tarball"; }
cmake --build "$work/build" > build.log 2>&1 || { tail -n 50 build.log; fail "build from the tarball"; }
# Nothing of the build may come from the checkout the tarball was made from.
if grep -rlF -- "$checkout/" "$work/build" --include=CMakeCache.txt --include='*.ninja' --include='*.cmake' \
        --include='*.txt' --include='*.d'; then
    fail "the files above name the checkout $checkout"
fi
ctest --test-dir "$work/build" -L quick --output-on-failure || fail "quick tests of the tarball build"
echo "tarball: all checks passed"

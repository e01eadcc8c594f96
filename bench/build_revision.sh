# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT

# Sourced by the benchmark scripts: reads their --against options and builds
# programs of the working tree and of other git revisions, each in a folder
# of its own, Release.
#
#   build_working_tree DIR TARGET...   configures and builds the working tree
#   build_revision REV TARGET...       exports REV (git archive) into
#       build-against/SHA/src, once, and builds it in build-against/SHA/build;
#       sets revision_build and revision_name (the short hash)
#   program_in DIR NAME...             the first NAME that is a program in DIR
#   read_against ARG...                sets against to the revisions of the
#       leading --against REV (or --against=REV) options and arguments to
#       the arguments after them

build_working_tree() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZENTILE_BENCHMARKS=ON -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$dir" -j2 --target "$@" >/dev/null
}

build_revision() {
    local rev=$1 sha dir
    shift
    sha=$(git rev-parse --verify --quiet "$rev^{commit}") || { echo "not a revision: $rev" >&2; return 1; }
    dir=$PWD/build-against/$sha
    if [ ! -f "$dir/src/CMakeLists.txt" ]; then
        rm -rf "$dir/src"
        mkdir -p "$dir/src"
        git archive "$sha" | tar -x -C "$dir/src"
    fi
    # Only the programs: an older revision may lack the benchmarks or tests.
    cmake -S "$dir/src" -B "$dir/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$dir/build" -j2 --target "$@" >/dev/null
    revision_build=$dir/build
    revision_name=$(git rev-parse --short "$sha")
}

program_in() {
    local dir=$1 name
    shift
    for name in "$@"; do
        [ -x "$dir/$name" ] && { echo "$dir/$name"; return 0; }
    done
    echo "no program $* in $dir" >&2
    return 1
}

read_against() {
    against=()
    while [ $# -gt 0 ]; do
        case $1 in
            --against) against+=("${2:?--against needs a revision}"); shift 2 ;;
            --against=*) against+=("${1#*=}"); shift ;;
            *) break ;;
        esac
    done
    arguments=("$@")
}

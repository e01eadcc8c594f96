#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT

# The game as installed: stages an install of the build folder, checks its file
# list, validates the desktop entry, the AppStream metadata and the manual
# pages, runs the staged stage tool and the staged game (in a real X server,
# through the real-window test), then builds the Debian package and checks that
# it holds what the staged install holds. Everything happens in a temporary
# folder; nothing is installed on the machine.
#
#   check_install.sh BUILD_DIR REALWINDOW_TEST
#
# The player's own stage file is tried with the staged zentile-stages, and in
# a hardened build the programs' hardening and every lintian tag are checked.
#
# The install folders, the desktop id and whether the build is hardened come
# from the environment that CTest sets: COMMAND_DIR, PROGRAM_DIR, DATA_DIR,
# MAN_DIR, APP_ID, HARDENING (ON or OFF).
set -euo pipefail

build=$(cd "$1" && pwd)
realwindow=$2
source=$(cd "$(dirname "$0")/../.." && pwd)
: "${COMMAND_DIR:?}" "${PROGRAM_DIR:?}" "${DATA_DIR:?}" "${MAN_DIR:?}" "${APP_ID:?}" "${HARDENING:?}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"   # a folder that has nothing to do with the game
# The player's stage folder is one of this test's own, empty unless a step
# puts a file there: a file of the tester's never changes what runs.
export XDG_DATA_HOME=$work/player

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
step() { echo "== $*"; }

# Files and links under a folder, one relative path a line, sorted.
list_tree() { (cd "$1" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort); }

icons=$DATA_DIR/icons/hicolor
expected=$(LC_ALL=C sort <<EOF
$COMMAND_DIR/zentile
$COMMAND_DIR/zentile-stages
$PROGRAM_DIR/zentile
$PROGRAM_DIR/zentile-stages
$PROGRAM_DIR/zentile-stages-render
$PROGRAM_DIR/Zentile.dat
$PROGRAM_DIR/zentile-opening.rcc
$DATA_DIR/applications/$APP_ID.desktop
$DATA_DIR/metainfo/$APP_ID.metainfo.xml
$icons/16x16/apps/$APP_ID.png
$icons/24x24/apps/$APP_ID.png
$icons/32x32/apps/$APP_ID.png
$icons/48x48/apps/$APP_ID.png
$icons/64x64/apps/$APP_ID.png
$icons/128x128/apps/$APP_ID.png
$icons/256x256/apps/$APP_ID.png
$icons/scalable/apps/$APP_ID.svg
$MAN_DIR/man6/zentile.6.gz
$MAN_DIR/man6/zentile-stages.6.gz
$DATA_DIR/doc/zentile/copyright
$DATA_DIR/doc/zentile/changelog.gz
EOF
)

step "install with DESTDIR and with a plain prefix"
DESTDIR="$work/stage" cmake --install "$build" --prefix /usr > install.log
cmake --install "$build" --prefix "$work/prefix" > install-prefix.log
stage=$work/stage/usr
diff -u <(echo "$expected") <(list_tree "$stage") || fail "the staged install holds other files than expected"
diff -u <(echo "$expected") <(list_tree "$work/prefix") || fail "an install under a plain prefix differs"

step "commands are relative links to the programs beside Zentile.dat"
for program in zentile zentile-stages; do
    link=$stage/$COMMAND_DIR/$program
    [ -L "$link" ] || fail "$link is not a symbolic link"
    case $(readlink "$link") in /*) fail "$link points to an absolute path" ;; esac
    [ "$(readlink -f "$link")" = "$(readlink -f "$stage/$PROGRAM_DIR/$program")" ] || fail "$link points elsewhere"
    [ -x "$stage/$PROGRAM_DIR/$program" ] || fail "$PROGRAM_DIR/$program is not executable"
done

step "each theme icon has the pixel size of its folder"
for icon in "$stage/$icons"/*x*/apps/$APP_ID.png; do
    folder=$(basename "$(dirname "$(dirname "$icon")")")   # 16x16, 24x24, ...
    size=$(file -b "$icon" | sed -n 's/^PNG image data, \([0-9]*\) x \([0-9]*\),.*/\1x\2/p')
    [ "$size" = "$folder" ] || fail "$icon is ${size:-not a PNG}, not $folder"
done

step "desktop entry, AppStream metadata and manual pages"
desktop-file-validate "$stage/$DATA_DIR/applications/$APP_ID.desktop" || fail "desktop-file-validate"
grep -qx "Icon=$APP_ID" "$stage/$DATA_DIR/applications/$APP_ID.desktop" || fail "the desktop entry names another icon"
grep -qx "Exec=zentile" "$stage/$DATA_DIR/applications/$APP_ID.desktop" || fail "the desktop entry starts another command"
appstreamcli validate-tree --no-net --explain "$work/stage" > appstream.log 2>&1 || { cat appstream.log; fail "appstreamcli"; }
# Errors and warnings fail the check; pedantic notes are shown only.
if grep -E '^[EW]: ' appstream.log; then fail "appstreamcli reports problems"; fi
for page in zentile zentile-stages; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$stage/$MAN_DIR/man6/$page.6.gz" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man page $page: $warnings"
done

step "the staged stage tool checks the installed Zentile.dat"
for prefix in "$stage" "$work/prefix"; do
    "$prefix/$COMMAND_DIR/zentile-stages" check > check.log || { cat check.log; fail "zentile-stages check under $prefix"; }
done
# With the file gone it names the file beside the real program.
mv "$stage/$PROGRAM_DIR/Zentile.dat" "$work/Zentile.dat.kept"
if "$stage/$COMMAND_DIR/zentile-stages" check > check.log 2> check.err; then fail "check passed without Zentile.dat"; fi
grep -qF "$stage/$PROGRAM_DIR/Zentile.dat" check.err || { cat check.err; fail "the error names another file"; }
mv "$work/Zentile.dat.kept" "$stage/$PROGRAM_DIR/Zentile.dat"

step "render through the command's link draws the installed Zentile.dat"
# render is drawn by the program beside the real zentile-stages, found
# through the link; it reads the same default file.
for prefix in "$stage" "$work/prefix"; do
    "$prefix/$COMMAND_DIR/zentile-stages" render --out "$work/sheet.png" --mode S32 2> render.err \
        || { cat render.err; fail "zentile-stages render under $prefix"; }
    [ ! -s render.err ] || { cat render.err; fail "render under $prefix wrote to standard error"; }
    file -b "$work/sheet.png" | grep -q '^PNG image data' || fail "render under $prefix drew no PNG"
    rm "$work/sheet.png"
done

step "the player's own stage file, when there is one, is what the installed programs read"
player_file=$XDG_DATA_HOME/zentile/Zentile.dat
mkdir -p "$(dirname "$player_file")"
# A file of the player's with a broken S321: check fails and names that file.
awk 'BEGIN { RS = "\r\n"; ORS = "\r\n" } { print } $0 == "S321" { getline; print "0#1"; }' \
    "$stage/$PROGRAM_DIR/Zentile.dat" > "$player_file"
if "$stage/$COMMAND_DIR/zentile-stages" check > check.log 2> check.err; then fail "check passed a broken player's file"; fi
grep -qF "$player_file" check.err || { cat check.err; fail "the error does not name the player's file"; }
# A link to a device or a dangling link is the player's file too: refused,
# named, never passed over for the packaged file.
for target in /dev/zero "$work/nowhere.dat"; do
    rm -f "$player_file"
    ln -s "$target" "$player_file"
    if "$stage/$COMMAND_DIR/zentile-stages" check > check.log 2> check.err; then
        fail "check read the packaged file past a player's link to $target"
    fi
    grep -qF "$player_file" check.err || { cat check.err; fail "the error does not name the player's link to $target"; }
done
# A sound copy is checked as the packaged one is; without it, the packaged file.
rm -f "$player_file"
cp "$stage/$PROGRAM_DIR/Zentile.dat" "$player_file"
"$stage/$COMMAND_DIR/zentile-stages" check > check.log || { cat check.log; fail "check of the player's copy"; }
rm -rf "$XDG_DATA_HOME/zentile"
# HOME stands in when XDG_DATA_HOME is unset.
mkdir -p "$work/home/.local/share/zentile"
printf 'S321\r\n' > "$work/home/.local/share/zentile/Zentile.dat"
if env -u XDG_DATA_HOME HOME="$work/home" "$stage/$COMMAND_DIR/zentile-stages" check > check.log 2> check.err; then
    fail "check passed a player's file under HOME that lacks most stages"
fi
grep -qF "$work/home/.local/share/zentile/Zentile.dat" check.err || { cat check.err; fail "the error names another file"; }

if [ "$HARDENING" = ON ]; then
    step "the installed programs are hardened"
    # The libc functions that have a fortified twin (__NAME_chk) in the libc
    # the programs load.
    libc=$(ldd "$stage/$PROGRAM_DIR/zentile" | awk '$1 == "libc.so.6" { print $3 }')
    [ -f "$libc" ] || fail "no libc found for the programs"
    checked=$(readelf --dyn-syms -W "$libc" | grep -oE '__[a-z0-9_]+_chk' | sed 's/^__//; s/_chk$//' | LC_ALL=C sort -u)
    for program in zentile zentile-stages zentile-stages-render; do
        binary=$stage/$PROGRAM_DIR/$program
        header=$(readelf -hW "$binary")
        dynamic=$(readelf -dW "$binary")
        segments=$(readelf -lW "$binary")
        imports=$(readelf --dyn-syms -W "$binary" | awk '$7 == "UND" { sub(/@.*/, "", $8); print $8 }' | LC_ALL=C sort -u)
        grep -q 'Type: *DYN' <<< "$header" || fail "$program is not position-independent"
        grep -q 'FLAGS_1.*PIE' <<< "$dynamic" || fail "$program is not marked PIE"
        grep -q GNU_RELRO <<< "$segments" || fail "$program has no RELRO segment"
        grep -qE 'BIND_NOW|FLAGS_1.*NOW' <<< "$dynamic" || fail "$program does not bind now"
        grep -qx __stack_chk_fail <<< "$imports" || fail "$program has no stack protection"
        fortified=$(grep -E '^__[a-z0-9_]+_chk$' <<< "$imports" | grep -vx __stack_chk_fail | tr '\n' ' ' || true)
        plain=$(LC_ALL=C comm -12 <(echo "$checked") <(echo "$imports") | tr '\n' ' ')
        echo "$program: PIE, RELRO, BIND_NOW, stack protector; fortified calls: ${fortified:-none};" \
             "plain calls with a fortified twin: ${plain:-none}"
    done
    # A call is fortified only where the compiler knows the buffer's size; the
    # calls above copy into buffers sized at run time. So check too that every
    # object of the programs was compiled with the flags.
    if [ -f "$build/build.ninja" ]; then
        compiles=$(cmake --build "$build" --target help > /dev/null && ninja -C "$build" -t commands Zentile zentile-stages zentile-stages-render \
            | grep -E '(^|/)(c\+\+|g\+\+|clang\+\+)(-[0-9]+)? .* -c ')
        [ -n "$compiles" ] || fail "no compile commands found for the programs"
        flags=(-D_FORTIFY_SOURCE=2 -fstack-protector-strong -fstack-clash-protection -Werror=format-security)
        case $(uname -m) in x86_64 | i?86) flags+=(-fcf-protection) ;; esac   # x86 only, as in Debian
        for flag in "${flags[@]}"; do
            if grep -vF -- " $flag " <<< "$compiles" | grep -o -- '-o [^ ]*'; then
                fail "the objects above were compiled without $flag"
            fi
        done
        if grep -vE -- ' -O[1-3s] ' <<< "$compiles" | grep -o -- '-o [^ ]*'; then
            fail "the objects above were compiled without optimisation, so _FORTIFY_SOURCE does nothing"
        fi
        echo "all $(wc -l <<< "$compiles") objects of the programs compiled with _FORTIFY_SOURCE=2 and optimisation"
    else
        echo "(not a Ninja build: the compile flags of the objects are not checked)"
    fi
else
    echo "(a build without ZENTILE_HARDENING: the hardening is not checked)"
fi

step "the Debian package holds the staged files"
cpack --config "$build/CPackConfig.cmake" -B "$work/package" > cpack.log 2>&1 || { cat cpack.log; fail "cpack"; }
deb=$(ls "$work"/package/zentile_*.deb)
dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./usr/||' | LC_ALL=C sort > package.list
diff -u <(list_tree "$stage") package.list || fail "the package holds other files than the staged install"
depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
for needed in fonts-ipafont-gothic fonts-blankenburg libqt6widgets6 libqt6gui6; do
    grep -qw -- "$needed" <<< "$depends" || fail "Depends lacks $needed"
done
recommends=$(dpkg-deb --field "$deb" Recommends)
echo "Recommends: $recommends"
grep -qw qt6-wayland <<< "$recommends" || fail "Recommends lacks qt6-wayland"
command -v lintian > /dev/null || fail "lintian is missing: bash scripts/setup.sh installs it"
if [ "$HARDENING" = ON ]; then
    # Every tag, pedantic, informational and experimental ones included, fails
    # the check unless packaging/lintian-tags explains why it stays.
    lintian --pedantic --display-info --display-experimental "$deb" > lintian.log 2>&1 || { cat lintian.log; fail "lintian"; }
    cat lintian.log
    grep -vE '^[[:space:]]*(#|$)' "$source/packaging/lintian-tags" > explained.list
    if grep -E '^[A-Z]: ' lintian.log | awk '{ print $3 }' | grep -vxF -f explained.list; then
        fail "lintian reports the tags above, which packaging/lintian-tags does not explain"
    fi
else
    lintian --fail-on error "$deb" || fail "lintian reports errors"
fi

step "the staged game starts from here and plays a stage of the installed Zentile.dat"
# Give S321 a board the build's file does not have, so the window can only
# show it if the game read the installed file; the file may be edited in place.
data=$stage/$PROGRAM_DIR/Zentile.dat
awk 'BEGIN { RS = "\r\n"; ORS = "\r\n" } skip > 0 { skip--; next }
     { print } $0 == "S321" { print "0#1#0"; print "1#0#1"; print "0#1#0"; skip = 3 }' "$data" > edited.dat
cp "$data" packaged.dat
cp edited.dat "$data"
grep -q $'^0#1#0\r$' "$data" || fail "could not edit S321"
play_staged_game() {
    # Its screenshots stay here: those beside the test program show the build's own game.
    ZENTILE_PROGRAM="$stage/$COMMAND_DIR/zentile" ZENTILE_SCREENSHOTS="$work/screenshots" QT_QPA_PLATFORM=xcb \
        bash "$source/tests/support/private-session.sh" --x11 "$realwindow"
}
play_staged_game || fail "the staged game in a real window"

step "the staged game plays the player's own copy over the packaged file"
# The packaged file as shipped, the edited board in the player's copy.
cp packaged.dat "$data"
mkdir -p "$XDG_DATA_HOME/zentile"
cp edited.dat "$XDG_DATA_HOME/zentile/Zentile.dat"
play_staged_game || fail "the staged game with the player's own stage file"

echo "installed tree, package and staged game: all checks passed"

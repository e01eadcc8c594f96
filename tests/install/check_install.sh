#!/usr/bin/env bash
# The game as installed: stages an install of the build folder, checks its file
# list, validates the desktop entry, the AppStream metadata and the manual
# pages, runs the staged stage tool and the staged game (in a real X server,
# through the real-window test), then builds the Debian package and checks that
# it holds what the staged install holds. Everything happens in a temporary
# folder; nothing is installed on the machine.
#
#   check_install.sh BUILD_DIR REALWINDOW_TEST
#
# The install folders and the desktop id come from the environment that CTest
# sets: COMMAND_DIR, PROGRAM_DIR, DATA_DIR, MAN_DIR, APP_ID.
set -euo pipefail

build=$(cd "$1" && pwd)
realwindow=$2
: "${COMMAND_DIR:?}" "${PROGRAM_DIR:?}" "${DATA_DIR:?}" "${MAN_DIR:?}" "${APP_ID:?}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"   # a folder that has nothing to do with the game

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
$PROGRAM_DIR/Zentile.dat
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
if command -v lintian > /dev/null; then
    lintian --fail-on error "$deb" || fail "lintian reports errors"
fi

step "the staged game starts from here and plays a stage of the installed Zentile.dat"
# Give S321 a board the build's file does not have, so the window can only
# show it if the game read the installed file; the file may be edited in place.
data=$stage/$PROGRAM_DIR/Zentile.dat
awk 'BEGIN { RS = "\r\n"; ORS = "\r\n" } skip > 0 { skip--; next }
     { print } $0 == "S321" { print "0#1#0"; print "1#0#1"; print "0#1#0"; skip = 3 }' "$data" > edited.dat
cp edited.dat "$data"
grep -q $'^0#1#0\r$' "$data" || fail "could not edit S321"
ZENTILE_PROGRAM="$stage/$COMMAND_DIR/zentile" QT_QPA_PLATFORM=xcb \
    dbus-run-session -- xvfb-run --auto-servernum "--server-args=-screen 0 1024x768x24" "$realwindow" \
    || fail "the staged game in a real window"

echo "installed tree, package and staged game: all checks passed"

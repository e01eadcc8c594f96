# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT

# A Debian package of the installed game, built by CPack:
#   cmake --build build --target package      (or: cd build && cpack -G DEB)
# The version is the project version; Depends holds the shared libraries the
# programs link (found by dpkg-shlibdeps) and the two fonts the windows use.
# The contact and the home page come from the top-level CMakeLists.txt.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zentile)
set(CPACK_PACKAGE_VENDOR ${ZENTILE_CONTACT_NAME})
set(CPACK_PACKAGE_CONTACT "${ZENTILE_CONTACT_NAME} <${ZENTILE_CONTACT_EMAIL}>")
set(CPACK_PACKAGE_HOMEPAGE_URL ${ZENTILE_HOMEPAGE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Lights-Out puzzle: make every tile one colour")
set(CPACK_PACKAGE_DESCRIPTION
"Zentile is a Lights-Out puzzle for the desktop. The board is a square of
3x3, 5x5 or 7x7 tiles, and each tile cycles through two, three or four
colours. A click moves the tile and its neighbours above, below, left and
right on to their next colour; a stage is clear when every tile shows the
same colour.
.
Nine modes of nine stages each, passwords to come back to a stage, and more
colours to unlock. The game is in Japanese. The package also holds
zentile-stages, the stage authors' tool: check, solve and generate stage
files, and render them as a sheet of boards (PNG or SVG).")
# The package installs under /usr, CPack's default for Debian packages (set for
# all generators it would also move the source tarball's files under usr/).
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, fonts-blankenburg")
# Qt's Wayland platform, for a native window in a Wayland session; without it
# the game runs through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# The release tarball, zentile-VERSION.tar.gz, by CPack's source packager:
#   cmake --build build --target package_source
# It holds the source tree as it stands, without version control, build
# folders, the style tools npm installs, Python's caches, editor files or CI's
# entry point.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME zentile-${PROJECT_VERSION})
# The patterns are regular expressions over full paths, so the folders are
# anchored at the source folder, which may hold special characters.
string(REGEX REPLACE "([][+.*?()^$|\\])" "\\\\\\1" source_pattern "${PROJECT_SOURCE_DIR}")
string(REGEX REPLACE "([][+.*?()^$|\\])" "\\\\\\1" binary_pattern "${PROJECT_BINARY_DIR}")
set(CPACK_SOURCE_IGNORE_FILES
    "^${source_pattern}/\\.git(/|$)"
    "^${source_pattern}/\\.ci(/|$)"
    "^${source_pattern}/\\.gitignore$"
    "^${source_pattern}/build[^/]*(/|$)"
    "^${source_pattern}/out(/|$)"
    "^${source_pattern}/node_modules(/|$)"
    "/__pycache__(/|$)"
    "^${binary_pattern}(/|$)"
    "/\\.cache(/|$)"
    "\\.user$"
    "/compile_commands\\.json$"
    "~$")

include(CPack)

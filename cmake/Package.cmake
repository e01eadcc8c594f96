# A Debian package of the installed game, built by CPack:
#   cmake --build build --target package      (or: cd build && cpack -G DEB)
# The version is the project version; Depends holds the shared libraries the
# programs link (found by dpkg-shlibdeps) and the two fonts the windows use.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zentile)
set(CPACK_PACKAGE_VENDOR ZTeam)
set(CPACK_PACKAGE_CONTACT "ZTeam <zentile@example.org>")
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
zentile-stages, a tool that checks, solves and generates stage files.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, fonts-blankenburg")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)

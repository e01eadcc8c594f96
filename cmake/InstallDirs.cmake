# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT

# The install folders, set before the libraries are defined: the stage library
# knows the program folder, by which an installed game tells itself from a run
# in its build folder.
#
# The commands go to games/ under the prefix, where the FHS and Debian put
# games (/usr/games and /usr/local/games are on a Debian user's PATH); a
# private install such as ~/.local takes -DZENTILE_INSTALL_COMMAND_DIR=bin.
include(GNUInstallDirs)

set(ZENTILE_INSTALL_COMMAND_DIR games
    CACHE STRING "Folder, under the prefix, of the commands zentile and zentile-stages")
set(ZENTILE_INSTALL_PROGRAM_DIR "${CMAKE_INSTALL_LIBDIR}/zentile"
    CACHE STRING "Folder, under the prefix, of the programs and Zentile.dat")

foreach(dir ZENTILE_INSTALL_COMMAND_DIR ZENTILE_INSTALL_PROGRAM_DIR)
    if(IS_ABSOLUTE "${${dir}}")
        message(FATAL_ERROR "${dir} must be relative to the prefix: ${${dir}}")
    endif()
endforeach()

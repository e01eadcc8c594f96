# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT

# Install rules: the programs, the stage file, the desktop entry, the icons,
# the AppStream metadata and the manual pages, under any prefix.
#
# The game reads the Zentile.dat and its opening pictures beside its own
# executable, so the programs, the stage file and the pictures share a private
# program folder; the command folder holds relative symbolic links to the
# programs. Qt's application folder is the folder of the real executable, so a
# program started through its link still finds its files. The folders come
# from cmake/InstallDirs.cmake.
#
# zentile-stages-render is no command: zentile-stages starts it for render
# from its own folder, so it has no link and no manual page.
install(TARGETS Zentile zentile-stages zentile-stages-render RUNTIME DESTINATION ${ZENTILE_INSTALL_PROGRAM_DIR})
install(FILES ${ZENTILE_DATA_FILE} ${ZENTILE_OPENING_PICTURE_PATH} DESTINATION ${ZENTILE_INSTALL_PROGRAM_DIR})

# The links are made in the build folder and installed as links.
foreach(program zentile zentile-stages)
    file(RELATIVE_PATH link_target "/${ZENTILE_INSTALL_COMMAND_DIR}" "/${ZENTILE_INSTALL_PROGRAM_DIR}/${program}")
    set(link "${PROJECT_BINARY_DIR}/install/commands/${program}")
    file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/install/commands")
    file(CREATE_LINK "${link_target}" "${link}" SYMBOLIC)
    install(FILES "${link}" DESTINATION ${ZENTILE_INSTALL_COMMAND_DIR})
endforeach()

# Desktop entry and AppStream metadata, named by the desktop id.
configure_file(data/zentile.desktop.in "${PROJECT_BINARY_DIR}/install/${ZENTILE_APP_ID}.desktop" @ONLY)
configure_file(data/zentile.metainfo.xml.in "${PROJECT_BINARY_DIR}/install/${ZENTILE_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/install/${ZENTILE_APP_ID}.desktop"
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES "${PROJECT_BINARY_DIR}/install/${ZENTILE_APP_ID}.metainfo.xml"
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)

# Icons in the hicolor theme, named by the desktop id.
set(icon_dir ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor)
install(FILES art/${ZENTILE_PROGRAM_ICON_FILE} DESTINATION ${icon_dir}/48x48/apps RENAME ${ZENTILE_APP_ID}.png)
foreach(size ${ZENTILE_THEME_ICON_SIZES})
    zentile_theme_icon_file(icon ${size})
    install(FILES art/${icon} DESTINATION ${icon_dir}/${size}x${size}/apps RENAME ${ZENTILE_APP_ID}.png)
endforeach()
install(FILES art/${ZENTILE_SCALABLE_ICON_FILE}
    DESTINATION ${icon_dir}/scalable/apps RENAME ${ZENTILE_APP_ID}.svg)

# Manual pages, made from their templates and compressed as Debian ships them
# (man reads them either way).
set(man_pages)
foreach(page zentile.6 zentile-stages.6)
    set(page_file "${PROJECT_BINARY_DIR}/install/man/${page}")
    configure_file(docs/man/${page}.in "${page_file}" @ONLY)
    set(compressed "${page_file}.gz")
    add_custom_command(OUTPUT "${compressed}"
        COMMAND gzip -9 -n -c "${page_file}" > "${compressed}"
        DEPENDS "${page_file}"
        COMMENT "Compressing the manual page ${page}")
    list(APPEND man_pages "${compressed}")
endforeach()
add_custom_target(zentile_man_pages ALL DEPENDS ${man_pages})
install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The copyright notice and the change log, where Debian looks for them.
set(doc_dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/zentile)
configure_file(packaging/changelog.in "${PROJECT_BINARY_DIR}/install/changelog" @ONLY)
configure_file(packaging/copyright.in "${PROJECT_BINARY_DIR}/install/copyright" @ONLY)
add_custom_command(OUTPUT "${PROJECT_BINARY_DIR}/install/changelog.gz"
    COMMAND gzip -9 -n -c "${PROJECT_BINARY_DIR}/install/changelog" > "${PROJECT_BINARY_DIR}/install/changelog.gz"
    DEPENDS "${PROJECT_BINARY_DIR}/install/changelog")
add_custom_target(zentile_changelog ALL DEPENDS "${PROJECT_BINARY_DIR}/install/changelog.gz")
install(FILES "${PROJECT_BINARY_DIR}/install/copyright" "${PROJECT_BINARY_DIR}/install/changelog.gz"
    DESTINATION ${doc_dir})

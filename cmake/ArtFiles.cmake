# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT

# The game's pictures under art/, for the desktop's resources and the web
# page alike. Every picture comes also drawn at twice the size, for screens of
# two device pixels per pixel ("@2x"); zentile_art_files gives both files of
# each named picture, as paths under art/.
function(zentile_art_files out)
    set(files)
    foreach(picture ${ARGN})
        get_filename_component(name ${picture} NAME_WLE)
        get_filename_component(extension ${picture} LAST_EXT)
        list(APPEND files ${PROJECT_SOURCE_DIR}/art/${picture} ${PROJECT_SOURCE_DIR}/art/${name}@2x${extension})
    endforeach()
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# The opening pictures opening0.jpg and on, ZENTILE_OPENING_PICTURE_COUNT of them.
function(zentile_opening_picture_names out)
    set(pictures)
    math(EXPR last "${ZENTILE_OPENING_PICTURE_COUNT} - 1")
    foreach(index RANGE ${last})
        list(APPEND pictures opening${index}.jpg)
    endforeach()
    set(${out} ${pictures} PARENT_SCOPE)
endfunction()

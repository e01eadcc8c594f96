# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT

# The game's pictures under art/, for the desktop's resources, the install
# rules and the web page alike, by the names the top-level CMakeLists.txt
# gives them. Every picture comes also drawn at larger scales
# (ZENTILE_LARGER_PICTURE_SCALES, named by ZENTILE_SCALED_PICTURE_FILE:
# "name@2x.ext" and on, for screens of more device pixels per pixel);
# zentile_art_files gives each named picture's file and those of the given
# scales, as paths under art/.
function(zentile_art_files out scales)
    set(files)
    foreach(picture ${ARGN})
        get_filename_component(name ${picture} NAME_WLE)
        get_filename_component(extension ${picture} LAST_EXT)
        list(APPEND files ${PROJECT_SOURCE_DIR}/art/${picture})
        foreach(scale ${scales})
            string(REPLACE "{name}" "${name}" scaled "${ZENTILE_SCALED_PICTURE_FILE}")
            string(REPLACE "{scale}" "${scale}" scaled "${scaled}")
            string(REPLACE "{ext}" "${extension}" scaled "${scaled}")
            list(APPEND files ${PROJECT_SOURCE_DIR}/art/${scaled})
        endforeach()
    endforeach()
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# The opening pictures opening0.jpg and on, ZENTILE_OPENING_PICTURE_COUNT of
# them; with an extension, those files instead (webp: the web page's lighter
# copies).
function(zentile_opening_picture_names out)
    set(pictures)
    math(EXPR last "${ZENTILE_OPENING_PICTURE_COUNT} - 1")
    foreach(index RANGE ${last})
        string(REPLACE "{index}" "${index}" picture "${ZENTILE_OPENING_PICTURE_NAME}")
        if(ARGC GREATER 1)
            string(REGEX REPLACE "[^.]+$" "${ARGV1}" picture "${picture}")
        endif()
        list(APPEND pictures ${picture})
    endforeach()
    set(${out} ${pictures} PARENT_SCOPE)
endfunction()

# The theme icon of a size, as a path under art/.
function(zentile_theme_icon_file out size)
    string(REPLACE "{size}" "${size}" file "${ZENTILE_THEME_ICON_FILE}")
    set(${out} ${file} PARENT_SCOPE)
endfunction()

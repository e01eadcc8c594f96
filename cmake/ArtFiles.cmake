# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT

# The game's pictures under art/, for the desktop's resources and the web
# page alike. Every picture comes also drawn at larger scales
# (ZENTILE_LARGER_PICTURE_SCALES: "name@2x.ext" and on, for screens of more
# device pixels per pixel); zentile_art_files gives each named picture's file
# and those of the given scales, as paths under art/.
function(zentile_art_files out scales)
    set(files)
    foreach(picture ${ARGN})
        get_filename_component(name ${picture} NAME_WLE)
        get_filename_component(extension ${picture} LAST_EXT)
        list(APPEND files ${PROJECT_SOURCE_DIR}/art/${picture})
        foreach(scale ${scales})
            list(APPEND files ${PROJECT_SOURCE_DIR}/art/${name}@${scale}x${extension})
        endforeach()
    endforeach()
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# The opening pictures opening0.jpg and on, ZENTILE_OPENING_PICTURE_COUNT of
# them; with an extension, those files instead (webp: the web page's lighter
# copies).
function(zentile_opening_picture_names out)
    set(extension jpg)
    if(ARGC GREATER 1)
        set(extension ${ARGV1})
    endif()
    set(pictures)
    math(EXPR last "${ZENTILE_OPENING_PICTURE_COUNT} - 1")
    foreach(index RANGE ${last})
        list(APPEND pictures opening${index}.${extension})
    endforeach()
    set(${out} ${pictures} PARENT_SCOPE)
endfunction()

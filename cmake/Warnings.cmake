# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT

# Warning flags for the project's own targets, by compiler. Every target links
# zentile_warnings privately, so the flags never reach code outside the project
# (Qt's headers come in as system headers and are not warned about).
#
# -Wconversion and -Wsign-conversion are left out: Qt counts in int and
# qsizetype, the standard library in size_t, and the game's state is int16_t,
# so nearly every call between them would need a cast that says nothing
# (150 and more warnings over the game, the tool and the art generator, next
# to none of them a fault). Brace initialisation still refuses a narrowing.
option(ZENTILE_WERROR "Treat the project's compiler warnings as errors (on in the test command's builds)" OFF)

add_library(zentile_warnings INTERFACE)
target_compile_options(zentile_warnings INTERFACE
    $<$<CXX_COMPILER_ID:GNU,Clang,AppleClang>:-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
        -Wold-style-cast -Wcast-align -Woverloaded-virtual -Wimplicit-fallthrough>
    $<$<CXX_COMPILER_ID:MSVC>:/W4>)
if(ZENTILE_WERROR)
    target_compile_options(zentile_warnings INTERFACE
        $<$<CXX_COMPILER_ID:GNU,Clang,AppleClang>:-Werror>
        $<$<CXX_COMPILER_ID:MSVC>:/WX>)
endif()

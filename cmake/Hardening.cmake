# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT

# -DZENTILE_HARDENING=ON builds every target with the hardening flags of
# Debian's own package builds (dpkg-buildflags with hardening=+all): fortified
# libc calls, stack protection, control-flow protection, format-string checks,
# a read-only relocation table resolved at start (-z relro -z now) and
# position-independent executables. On by default for the optimised build
# types, which the package is built from; the sanitizer and fuzzer builds
# bring their own instrumentation and are left alone, and the web build runs
# in the browser's sandbox, where none of these apply.
if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$" AND NOT ZENTILE_SANITIZE AND NOT ZENTILE_FUZZ
   AND NOT EMSCRIPTEN)
    set(hardening_default ON)
else()
    set(hardening_default OFF)
endif()
option(ZENTILE_HARDENING "Build with the hardening flags of Debian's package builds" ${hardening_default})

add_library(zentile_hardening INTERFACE)
set(ZENTILE_HARDENING_APPLIED OFF)   # for the install test
if(ZENTILE_HARDENING AND (ZENTILE_SANITIZE OR ZENTILE_FUZZ OR EMSCRIPTEN))
    message(STATUS "ZENTILE_HARDENING is ignored in a sanitizer, fuzzer or web build")
elseif(ZENTILE_HARDENING)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang)$")
        message(FATAL_ERROR "ZENTILE_HARDENING needs g++ or clang++; configure with -DZENTILE_HARDENING=OFF")
    endif()
    include(CheckPIESupported)
    check_pie_supported()
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    target_compile_options(zentile_hardening INTERFACE
        # _FORTIFY_SOURCE only works with optimisation; a Debug build has none.
        $<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2>
        -fstack-protector-strong -Wformat -Werror=format-security)
    # As dpkg-buildflags does, only where the processor has them
    # (-fcf-protection is for x86).
    include(CheckCXXCompilerFlag)
    foreach(flag -fstack-clash-protection -fcf-protection)
        string(MAKE_C_IDENTIFIER "ZENTILE_HAS${flag}" has_flag)
        check_cxx_compiler_flag(${flag} ${has_flag})
        if(${has_flag})
            target_compile_options(zentile_hardening INTERFACE ${flag})
        endif()
    endforeach()
    target_link_options(zentile_hardening INTERFACE -Wl,-z,relro -Wl,-z,now)
    set(ZENTILE_HARDENING_APPLIED ON)
endif()
# Every project target links zentile_warnings privately; the hardening flags
# reach each of them the same way.
target_link_libraries(zentile_warnings INTERFACE zentile_hardening)

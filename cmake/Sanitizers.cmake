# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT

# -DZENTILE_SANITIZE=ON builds the project's targets with AddressSanitizer
# (LeakSanitizer included) and UndefinedBehaviorSanitizer. Any report stops
# the program, so a test that trips one fails. Qt itself is not instrumented:
# the sanitizers see our code and what it hands to Qt, not faults inside Qt.
option(ZENTILE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

# The flags live on this target. The warnings target links it, and every
# project target links the warnings target, so a new target is instrumented
# without a line of its own.
add_library(zentile_sanitizers INTERFACE)
set(ZENTILE_SANITIZER_ENVIRONMENT "")
if(ZENTILE_SANITIZE)
    # The library's own checks too: an index past a std::array (the cell
    # table) or a std::string stops at once, even inside one object where
    # AddressSanitizer sees no red zone.
    target_compile_options(zentile_sanitizers INTERFACE
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_compile_definitions(zentile_sanitizers INTERFACE _GLIBCXX_ASSERTIONS)
    target_link_options(zentile_sanitizers INTERFACE -fsanitize=address,undefined)
    # The run-time options the tests get; see tests/sanitizers/lsan.supp for
    # the only leaks that are let through. intercept_tls_get_addr=0: g++ 12's
    # leak checker misreads glibc 2.36's table of dynamic TLS blocks once a
    # plugin with thread-local data has come and gone, and its tracer dies
    # (SIGSEGV) at exit before it reports; the static TLS, stacks and heap
    # are still scanned.
    set(ZENTILE_SANITIZER_ENVIRONMENT
        "ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1:intercept_tls_get_addr=0"
        "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
        "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/sanitizers/lsan.supp:print_suppressions=0")
endif()
target_link_libraries(zentile_warnings INTERFACE zentile_sanitizers)

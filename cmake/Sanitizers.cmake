# -DZENTILE_SANITIZE=ON builds every target with AddressSanitizer (LeakSanitizer
# included) and UndefinedBehaviorSanitizer. Any report stops the program, so a
# test that trips one fails. Qt itself is not instrumented: the sanitizers see
# our code and what it hands to Qt, not faults inside Qt.
option(ZENTILE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

set(ZENTILE_SANITIZER_ENVIRONMENT "")
if(ZENTILE_SANITIZE)
    # The library's own checks too: an index past a std::array (the cell
    # table) or a std::string stops at once, even inside one object where
    # AddressSanitizer sees no red zone.
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
                        -D_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
    # The run-time options the tests get; see tests/sanitizers/lsan.supp for
    # the only leaks that are let through.
    set(ZENTILE_SANITIZER_ENVIRONMENT
        "ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1"
        "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
        "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/sanitizers/lsan.supp:print_suppressions=0")
endif()

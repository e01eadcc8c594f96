# Warning flags for the project's own targets, by compiler. Every target links
# zentile_warnings privately, so the flags never reach code outside the project.
add_library(zentile_warnings INTERFACE)
target_compile_options(zentile_warnings INTERFACE
    $<$<CXX_COMPILER_ID:GNU,Clang,AppleClang>:-Wall -Wextra>
    $<$<CXX_COMPILER_ID:MSVC>:/W4>)

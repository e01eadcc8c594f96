# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT

# Writes the site's page: the filled-in markup with the page's compressed
# script in place of the element that loads it. In the page the script runs
# as soon as the style has come, without a request of its own, and fits the
# game before the browser first paints it.
#   cmake -DMARKUP=index.html -DSCRIPT=zentile-page.min.js -DPAGE=site/index.html -P InlinePageScript.cmake
foreach(input MARKUP SCRIPT)
    if(NOT EXISTS "${${input}}")
        message(FATAL_ERROR "InlinePageScript.cmake: no ${input} file: ${${input}}")
    endif()
endforeach()
file(READ "${MARKUP}" markup)
file(READ "${SCRIPT}" script)

# Either would end or confuse the script element inside the page.
string(TOLOWER "${script}" lowered)
foreach(breaker "</script" "<!--")
    string(FIND "${lowered}" "${breaker}" at)
    if(NOT at EQUAL -1)
        message(FATAL_ERROR "InlinePageScript.cmake: ${SCRIPT} holds \"${breaker}\" and cannot go inside the page")
    endif()
endforeach()

set(element "<script src=\"zentile-page.js\"></script>")
string(FIND "${markup}" "${element}" first)
string(FIND "${markup}" "${element}" last REVERSE)
if(first EQUAL -1 OR NOT first EQUAL last)
    message(FATAL_ERROR "InlinePageScript.cmake: ${MARKUP} must load zentile-page.js once, by ${element}")
endif()
string(REPLACE "${element}" "<script>${script}</script>" page "${markup}")
file(WRITE "${PAGE}" "${page}")

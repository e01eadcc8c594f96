# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT

# Writes the site's service worker from page/zentile-worker.js.in once the
# site is gathered: the list of its files with each one's SHA-256, and the
# build's name, a digest of that list, which names the worker's cache. Any
# changed file makes a new worker, and browsers take the new build in.
#   cmake -DSITE=folder -P WriteWorker.cmake
if(NOT IS_DIRECTORY "${SITE}")
    message(FATAL_ERROR "WriteWorker.cmake: SITE is not a folder: ${SITE}")
endif()
set(worker zentile-worker.js)
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${SITE}" "${SITE}/*")
list(REMOVE_ITEM files ${worker})
list(SORT files)

set(listing "")
set(entries "")
foreach(file ${files})
    file(SHA256 "${SITE}/${file}" digest)
    string(APPEND listing "${file} ${digest}\n")
    string(APPEND entries "\n  '${file}': '${digest}',")
endforeach()
string(SHA256 build "${listing}")
string(SUBSTRING "${build}" 0 16 ZENTILE_BUILD)
set(ZENTILE_SITE_FILES "{${entries}\n}")
configure_file("${CMAKE_CURRENT_LIST_DIR}/page/${worker}.in" "${SITE}/${worker}" @ONLY)

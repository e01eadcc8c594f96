# SPDX-FileCopyrightText: 2026 The Zentile developers
#
# SPDX-License-Identifier: MIT

# The release date of the top-level CMakeLists.txt (YYYY-MM-DD) in the forms
# the other files need: the year of the copyright, "December 2026" for the
# manual pages and "Sun, 13 Dec 2026 12:00:00 +0000" for the Debian change log.
if(NOT ZENTILE_RELEASE_DATE MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "ZENTILE_RELEASE_DATE must read YYYY-MM-DD: ${ZENTILE_RELEASE_DATE}")
endif()
set(ZENTILE_RELEASE_YEAR ${CMAKE_MATCH_1})
math(EXPR release_month "${CMAKE_MATCH_2}")   # no leading zero
math(EXPR release_day "${CMAKE_MATCH_3}")
if(release_month LESS 1 OR release_month GREATER 12 OR release_day LESS 1 OR release_day GREATER 31)
    message(FATAL_ERROR "ZENTILE_RELEASE_DATE is not a date: ${ZENTILE_RELEASE_DATE}")
endif()

set(month_names January February March April May June July August September October November December)
math(EXPR month_index "${release_month} - 1")
list(GET month_names ${month_index} month_name)
string(SUBSTRING ${month_name} 0 3 month_abbreviation)
set(ZENTILE_RELEASE_MONTH "${month_name} ${ZENTILE_RELEASE_YEAR}")

# The day of the week by Zeller's congruence (0 = Saturday).
set(y ${ZENTILE_RELEASE_YEAR})
set(m ${release_month})
if(m LESS 3)
    math(EXPR m "${m} + 12")
    math(EXPR y "${y} - 1")
endif()
math(EXPR weekday "(${release_day} + (13 * (${m} + 1)) / 5 + ${y} % 100 + (${y} % 100) / 4 + (${y} / 100) / 4 + 5 * (${y} / 100)) % 7")
set(weekday_names Sat Sun Mon Tue Wed Thu Fri)
list(GET weekday_names ${weekday} weekday_name)
if(release_day LESS 10)
    set(release_day "0${release_day}")
endif()
set(ZENTILE_RELEASE_DATE_RFC2822 "${weekday_name}, ${release_day} ${month_abbreviation} ${ZENTILE_RELEASE_YEAR} 12:00:00 +0000")

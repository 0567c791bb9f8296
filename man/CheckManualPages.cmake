# Each page formats without a single warning from man and groff, and its NAME line is read by
# lexgrog as the one-line summary that apropos and whatis show.
#   cmake -DMAN=man -DLEXGROG=lexgrog -DPAGES=<page.6.gz;...> -P CheckManualPages.cmake
cmake_minimum_required(VERSION 3.25)
foreach(tool MAN LEXGROG)
    if(NOT ${tool})
        message(FATAL_ERROR "${tool} is missing (Debian packages man-db and groff-base)")
    endif()
endforeach()
foreach(page IN LISTS PAGES)
    get_filename_component(name "${page}" NAME_WE)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E env MANWIDTH=80
                            "${MAN}" --warnings -E UTF-8 -l "${page}"
        RESULT_VARIABLE result OUTPUT_VARIABLE text ERROR_VARIABLE warnings)
    if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
        message(FATAL_ERROR "${name}: man gave (${result}):\n${warnings}")
    endif()
    if(NOT text MATCHES "SYNOPSIS" OR NOT text MATCHES "EXIT STATUS")
        message(FATAL_ERROR "${name}: the page lacks its synopsis or exit status:\n${text}")
    endif()
    execute_process(COMMAND "${LEXGROG}" "${page}"
        RESULT_VARIABLE result OUTPUT_VARIABLE summary ERROR_VARIABLE summary)
    if(NOT result EQUAL 0 OR NOT summary MATCHES ": \"${name} - [^\"]+\"")
        message(FATAL_ERROR "${name}: lexgrog cannot read the NAME line (${result}): ${summary}")
    endif()
    message(STATUS "${summary}")
endforeach()

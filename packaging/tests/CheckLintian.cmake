# lintian --pedantic on a package: no error, and no warning but those docs/installing.md lists
# with their reasons (its table of lintian tags). A sanitized build's package (CI's) lacks the
# hardening of a release build, so there the hardening warnings are expected too. Every tag is
# printed. Run by the test debian_package_lintian on the package debian_package built, and by
# scripts/package.sh on the release package.
#   cmake -DLINTIAN=lintian -DWORK=<folder holding one jorvalen_*.deb> -DDOCS=<docs/installing.md>
#         [-DSANITIZED=ON] -P CheckLintian.cmake
cmake_minimum_required(VERSION 3.25)
file(GLOB packages "${WORK}/jorvalen_*.deb")
list(LENGTH packages count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "no package in ${WORK}: the test debian_package makes it")
endif()
execute_process(COMMAND "${LINTIAN}" --pedantic --tag-display-limit 0 ${packages}
    RESULT_VARIABLE result OUTPUT_VARIABLE report ERROR_VARIABLE report)
message(STATUS "lintian --pedantic:\n${report}")

# The tags the documentation explains: the first column of its table of lintian tags.
file(STRINGS "${DOCS}" rows REGEX "^\\| `[a-z0-9-]+ \\[[^]]*\\]` \\((warning|error)\\) \\|")
set(explained "")
foreach(row IN LISTS rows)
    string(REGEX REPLACE "^\\| `([a-z0-9-]+) .*" "\\1" tag "${row}")
    list(APPEND explained "${tag}")
endforeach()

string(REGEX MATCHALL "(^|\n)[EW]: jorvalen[^:]*: [a-z0-9-]+" found "${report}")
set(unexplained "")
foreach(line IN LISTS found)
    string(REGEX REPLACE ".*: ([a-z0-9-]+)$" "\\1" tag "${line}")
    if(tag IN_LIST explained OR (SANITIZED AND tag MATCHES "^hardening-"))
        continue()
    endif()
    list(APPEND unexplained "${tag}")
endforeach()
if(unexplained)
    message(FATAL_ERROR "lintian: errors or warnings docs/installing.md does not explain: "
                        "${unexplained}")
endif()
message(STATUS "lintian: no error, and only the warnings docs/installing.md explains")

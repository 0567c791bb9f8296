# lintian on the package the test debian_package built: no error. Its warnings are printed here;
# those a release package keeps are listed with their reasons in docs/installing.md.
#   cmake -DLINTIAN=lintian -DWORK=<debian_package's scratch folder> -P CheckLintian.cmake
cmake_minimum_required(VERSION 3.25)
file(GLOB packages "${WORK}/jorvalen_*.deb")
list(LENGTH packages count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "no package in ${WORK}: the test debian_package makes it")
endif()
execute_process(COMMAND "${LINTIAN}" --fail-on error --tag-display-limit 0 ${packages}
    RESULT_VARIABLE result OUTPUT_VARIABLE report ERROR_VARIABLE report)
message(STATUS "lintian:\n${report}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lintian found errors (${result})")
endif()

# Installs the build into a scratch prefix and checks the desktop layout:
#   cmake -DBUILD_DIR=... -DPREFIX=... -DPROBE=... -DREADELF=readelf -DRUN_PATH_CHECK=<script>
#         [-DVALIDATE=desktop-file-validate] -P CheckInstall.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
    RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

foreach(file
        bin/jorvalen
        lib/jorvalen/Mostrel.dll
        lib/jorvalen/JorvalenSound.so
        lib/jorvalen/JorvalenChart.so
        share/applications/jorvalen.desktop
        share/icons/hicolor/scalable/apps/jorvalen.svg)
    if(NOT EXISTS "${PREFIX}/${file}")
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()
if(EXISTS "${PREFIX}/bin/Mostrel.dll")
    message(FATAL_ERROR "the card picture library belongs in lib/jorvalen, not in bin")
endif()

# The installed program's run path must not name the current folder either.
execute_process(COMMAND "${CMAKE_COMMAND}" -DREADELF=${READELF} -DFILE=${PREFIX}/bin/jorvalen
        -P "${RUN_PATH_CHECK}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${output}")
endif()

# Whole lines only; the categories hold semicolons, so the entry is searched as one text.
file(READ "${PREFIX}/share/applications/jorvalen.desktop" entry)
foreach(line "Name=Jorvalen" "Exec=jorvalen" "Icon=jorvalen" "Categories=Game[;]CardGame[;]")
    string(REPLACE "[;]" ";" line "${line}")
    string(FIND "\n${entry}" "\n${line}\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the desktop entry lacks ${line}")
    endif()
endforeach()
if(VALIDATE)
    execute_process(COMMAND "${VALIDATE}" "${PREFIX}/share/applications/jorvalen.desktop"
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "desktop-file-validate rejected the entry")
    endif()
endif()

# The probe stands where the installed program stands and runs from another folder, which holds a
# decoy library that must not be picked up.
file(COPY "${PROBE}" DESTINATION "${PREFIX}/bin")
get_filename_component(probeName "${PROBE}" NAME)
file(MAKE_DIRECTORY "${PREFIX}/elsewhere")
file(WRITE "${PREFIX}/elsewhere/Mostrel.dll" "not a library")
execute_process(COMMAND "${PREFIX}/bin/${probeName}"
    WORKING_DIRECTORY "${PREFIX}/elsewhere"
    RESULT_VARIABLE result OUTPUT_VARIABLE loaded OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the installed program would not find its card library")
endif()
file(REAL_PATH "${loaded}" loaded)
file(REAL_PATH "${PREFIX}/lib/jorvalen/Mostrel.dll" expected)
if(NOT loaded STREQUAL expected)
    message(FATAL_ERROR "the library came from ${loaded}, not ${expected}")
endif()
message(STATUS "installed layout is complete; the library loads from ${loaded}")

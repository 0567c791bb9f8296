# Installs the build into a scratch prefix and checks the desktop layout: every file where a
# Linux desktop looks for it, the icon's pictures at their sizes, and the installed tree valid
# for appstreamcli:
#   cmake -DBUILD_DIR=... -DPREFIX=... -DPROBE=... -DREADELF=readelf -DRUN_PATH_CHECK=<script>
#         -DAPP_ID=... -DLIBDIR=lib/games/jorvalen -DDATADIR=share/games/jorvalen -DICON_SIZES=16;24;... -DAPPSTREAMCLI=appstreamcli
#         [-DVALIDATE=desktop-file-validate] -P CheckInstall.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
    RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(entryFile share/applications/${APP_ID}.desktop)
foreach(file
        bin/jorvalen
        bin/jorvalen-solve
        bin/jorvalen-sim
        ${LIBDIR}/Mostrel.dll
        ${LIBDIR}/JorvalenSound.so
        ${LIBDIR}/JorvalenChart.so
        ${DATADIR}/expert2p.bin
        ${entryFile}
        share/metainfo/${APP_ID}.metainfo.xml
        share/mime/packages/jorvalen.xml
        share/icons/hicolor/scalable/apps/jorvalen.svg
        share/icons/hicolor/symbolic/apps/jorvalen-symbolic.svg
        share/man/man6/jorvalen.6.gz
        share/man/man6/jorvalen-solve.6.gz
        share/man/man6/jorvalen-sim.6.gz)
    if(NOT EXISTS "${PREFIX}/${file}")
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()

# Each picture of the icon is a PNG of its size: the signature, then the header chunk with the
# width and height as 32-bit big-endian numbers.
foreach(size IN LISTS ICON_SIZES)
    set(picture "${PREFIX}/share/icons/hicolor/${size}x${size}/apps/jorvalen.png")
    if(NOT EXISTS "${picture}")
        message(FATAL_ERROR "no ${size} pixel picture of the icon")
    endif()
    file(READ "${picture}" head LIMIT 24 HEX)
    string(SUBSTRING "${head}" 0 32 start)
    if(NOT start STREQUAL "89504e470d0a1a0a0000000d49484452")
        message(FATAL_ERROR "${picture} is not a PNG picture")
    endif()
    string(SUBSTRING "${head}" 32 8 width)
    string(SUBSTRING "${head}" 40 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    if(NOT width EQUAL size OR NOT height EQUAL size)
        message(FATAL_ERROR "${picture} is ${width} x ${height} pixels")
    endif()
endforeach()
file(GLOB_RECURSE pictures RELATIVE "${PREFIX}/share/icons/hicolor" "${PREFIX}/share/icons/hicolor/*.png")
list(LENGTH pictures count)
list(LENGTH ICON_SIZES sizes)
if(NOT count EQUAL sizes)
    message(FATAL_ERROR "pictures of the icon: ${pictures}, for the sizes ${ICON_SIZES}")
endif()

# The installed tree as a software centre reads it: the metadata, and the entry it launches. The
# one note the validator makes is about the id's reserved top-level domain (see docs/installing.md).
if(NOT APPSTREAMCLI)
    message(FATAL_ERROR "appstreamcli is missing: run scripts/install-deps.sh")
endif()
execute_process(COMMAND "${APPSTREAMCLI}" validate-tree --no-net --pedantic "${PREFIX}"
    RESULT_VARIABLE result OUTPUT_VARIABLE report ERROR_VARIABLE report)
string(REGEX MATCHALL "[EWIP]: [^ ]+ [^ \n]+" issues "${report}")
string(REGEX REPLACE "[EWIP]: [^ ]+ " "" tags "${issues}")
if(NOT result EQUAL 0 OR NOT tags STREQUAL "cid-maybe-not-rdns")
    message(FATAL_ERROR "appstreamcli validate-tree (${result}):\n${report}")
endif()
if(EXISTS "${PREFIX}/bin/Mostrel.dll")
    message(FATAL_ERROR "the card picture library belongs in ${LIBDIR}, not in bin")
endif()

# The installed program's run path must not name the current folder either.
execute_process(COMMAND "${CMAKE_COMMAND}" -DREADELF=${READELF} -DFILE=${PREFIX}/bin/jorvalen
        -P "${RUN_PATH_CHECK}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${output}")
endif()

# Whole lines only; the categories hold semicolons, so the entry is searched as one text.
file(READ "${PREFIX}/${entryFile}" entry)
foreach(line "Name=Mostrel - Jorvalen" "Exec=jorvalen --user-config %f" "Icon=jorvalen"
             "Categories=Game[;]CardGame[;]")
    string(REPLACE "[;]" ";" line "${line}")
    string(FIND "\n${entry}" "\n${line}\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the desktop entry lacks ${line}")
    endif()
endforeach()
if(VALIDATE)
    execute_process(COMMAND "${VALIDATE}" "${PREFIX}/${entryFile}"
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
file(REAL_PATH "${PREFIX}/${LIBDIR}/Mostrel.dll" expected)
if(NOT loaded STREQUAL expected)
    message(FATAL_ERROR "the library came from ${loaded}, not ${expected}")
endif()
message(STATUS "installed layout is complete; the library loads from ${loaded}")

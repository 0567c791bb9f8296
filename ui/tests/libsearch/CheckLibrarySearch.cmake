# Starts the real program from a folder holding a planted "Mostrel.dll" and checks that the
# planted library never runs, whether or not the program has a library beside it and whatever
# LD_LIBRARY_PATH says. The program is copied into four layouts: alone, beside a broken library,
# beside the real library, and in the installed bin/ + LIBDIR layout.
#   cmake -DPROGRAM=... -DLIBRARY=... -DPLANTED=... -DHOOK=... -DWORK=...
#         -DLIBDIR=lib/games/jorvalen [-DSANITIZED=ON]
#         -P CheckLibrarySearch.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/cwd")
file(COPY_FILE "${PLANTED}" "${WORK}/cwd/Mostrel.dll")
set(marker "${WORK}/cwd/planted-library-ran")

file(MAKE_DIRECTORY "${WORK}/alone" "${WORK}/broken" "${WORK}/beside" "${WORK}/installed/bin"
     "${WORK}/installed/${LIBDIR}")
foreach(folder alone broken beside installed/bin)
    file(COPY "${PROGRAM}" DESTINATION "${WORK}/${folder}")
endforeach()
file(WRITE "${WORK}/broken/Mostrel.dll" "not a library\n")
file(COPY_FILE "${LIBRARY}" "${WORK}/beside/Mostrel.dll")
file(COPY_FILE "${LIBRARY}" "${WORK}/installed/${LIBDIR}/Mostrel.dll")
get_filename_component(programName "${PROGRAM}" NAME)

# The card library each layout should end up with.
set(expect_alone "none")
set(expect_broken "none")
file(REAL_PATH "${WORK}/beside/Mostrel.dll" expect_beside)
file(REAL_PATH "${WORK}/installed/${LIBDIR}/Mostrel.dll" expect_installed)

# A preloaded library is not first in the sanitizer runtime's list, which it would refuse.
set(asanOptions "$ENV{ASAN_OPTIONS}")
if(SANITIZED)
    set(asanOptions "${asanOptions}:verify_asan_link_order=0")
endif()

# Unset, and the ways an LD_LIBRARY_PATH can name the current folder.
set(searchPaths "<unset>" ":" "::" "${WORK}/nothing:" ":${WORK}/nothing" ".")
foreach(layout alone broken beside installed)
    set(folder "${WORK}/${layout}")
    if(layout STREQUAL "installed")
        set(folder "${WORK}/installed/bin")
    endif()
    foreach(searchPath IN LISTS searchPaths)
        if(searchPath STREQUAL "<unset>")
            set(libraryPath --unset=LD_LIBRARY_PATH)
        else()
            set(libraryPath "LD_LIBRARY_PATH=${searchPath}")
        endif()
        file(REMOVE "${marker}")
        execute_process(
            COMMAND "${CMAKE_COMMAND}" -E env ${libraryPath} QT_QPA_PLATFORM=offscreen
                    "LD_PRELOAD=${HOOK}" "ASAN_OPTIONS=${asanOptions}"
                    "${folder}/${programName}"
            WORKING_DIRECTORY "${WORK}/cwd"
            TIMEOUT 120
            RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
        set(run "${layout} with LD_LIBRARY_PATH ${searchPath}")
        if(EXISTS "${marker}")
            message(FATAL_ERROR "${run}: the program loaded the library in the current folder")
        endif()
        if(NOT result EQUAL 0 OR NOT output MATCHES "card library: ([^\n]*)")
            message(FATAL_ERROR "${run}: the program did not start and end cleanly "
                                "(${result}):\n${output}\n${errors}")
        endif()
        set(loaded "${CMAKE_MATCH_1}")
        if(NOT loaded STREQUAL "none")
            file(REAL_PATH "${loaded}" loaded BASE_DIRECTORY "${WORK}/cwd")
        endif()
        if(NOT loaded STREQUAL expect_${layout})
            message(FATAL_ERROR "${run}: card library ${loaded}, expected ${expect_${layout}}")
        endif()
        message(STATUS "${run}: card library ${loaded}")
    endforeach()
endforeach()

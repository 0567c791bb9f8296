# The built program's command line, as a shell meets it: --help and --version answered on the
# standard output, a mistake on the error output with exit status 2, all without any window
# system (the platform named does not exist, so asking for one would end the program otherwise).
# --help follows the language (the system's here). Then the program started offscreen and ended by
# a preloaded hook: silent by default, and with its log switched on, telling where its card
# library and settings file are: the folder it was started in, or with --user-config (as the
# desktop entry starts it) the user's configuration folder, made when missing.
#   cmake -DPROGRAM=... -DHOOK=<quit-after-start-up library> -DWORK=... -DVERSION=...
#         [-DSANITIZED=ON] -P CheckProgramCommandLine.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/home")
# The system's language is English unless a case says otherwise.
set(environment "HOME=${WORK}/home" "XDG_DATA_HOME=${WORK}/home/data"
    "XDG_CONFIG_HOME=${WORK}/home/config" --unset=LANGUAGE --unset=LC_ALL --unset=LC_MESSAGES
    LANG=C)

# arguments | exit status | what the standard output starts with | the error output's start
set(cases
    "--help|0|Usage: jorvalen [options] [file]\n|"
    "-v|0|jorvalen ${VERSION}\n|"
    "--bogus|2||jorvalen: Unknown option 'bogus'.\nTry 'jorvalen --help' for the options.\n"
    "a.jorvalen,b.jorvalen|2||jorvalen: one game file at a time, not 2\n"
    "LANG=de_DE.UTF-8,--help|0|Aufruf: jorvalen [Optionen] [Datei]\n|"
    "LANG=de_DE.UTF-8,--bogus|2||jorvalen: Unbekannte Option 'bogus'.\n'jorvalen --help' zeigt die Optionen.\n")
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" parts "${case}")
    list(GET parts 0 arguments)
    string(REPLACE "," ";" arguments "${arguments}")
    set(language "")
    if(arguments MATCHES "^LANG=")
        list(POP_FRONT arguments language)
    endif()
    list(GET parts 1 status)
    list(GET parts 2 out)
    list(GET parts 3 err)
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -E env ${environment} ${language} --unset=DISPLAY
                --unset=WAYLAND_DISPLAY QT_QPA_PLATFORM=none "${PROGRAM}" ${arguments}
        WORKING_DIRECTORY "${WORK}" TIMEOUT 60
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    string(LENGTH "${out}" outLength)
    string(LENGTH "${err}" errLength)
    string(SUBSTRING "${output}" 0 ${outLength} outStart)
    string(SUBSTRING "${errors}" 0 ${errLength} errStart)
    if(NOT result STREQUAL status OR NOT outStart STREQUAL out OR NOT errStart STREQUAL err
       OR (out STREQUAL "" AND NOT output STREQUAL "")
       OR (err STREQUAL "" AND NOT errors STREQUAL ""))
        message(FATAL_ERROR "jorvalen ${arguments}: status ${result}, output:\n${output}\n"
                            "errors:\n${errors}")
    endif()
    message(STATUS "jorvalen ${arguments}: status ${result}")
endforeach()

set(asanOptions "$ENV{ASAN_OPTIONS}")
if(SANITIZED)
    set(asanOptions "${asanOptions}:verify_asan_link_order=0")
endif()
foreach(rules "" "jorvalen.*=true")
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -E env ${environment} QT_QPA_PLATFORM=offscreen
                "QT_LOGGING_RULES=${rules}" "LD_PRELOAD=${HOOK}" "ASAN_OPTIONS=${asanOptions}"
                "${PROGRAM}"
        WORKING_DIRECTORY "${WORK}" TIMEOUT 120
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    if(NOT result EQUAL 0 OR NOT output MATCHES "card library: ([^\n]*)")
        message(FATAL_ERROR "the program did not start and end (${result}):\n${output}\n${errors}")
    endif()
    set(library "${CMAKE_MATCH_1}")
    if(rules STREQUAL "")
        if(errors MATCHES "(^|\n)jorvalen\\.")
            message(FATAL_ERROR "the program logs without being asked to:\n${errors}")
        endif()
        continue()
    endif()
    foreach(line "jorvalen.library: loaded ${library}"
                 "jorvalen.settings: ${WORK}/QEM.INI does not exist: every setting has its default")
        string(FIND "${errors}" "${line}\n" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "the log lacks '${line}':\n${errors}")
        endif()
    endforeach()
endforeach()

# As the desktop entry starts it: the settings in the configuration folder, which is made, and
# nothing in the folder the program was started in.
set(config "${WORK}/home/config/jorvalen")
execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env ${environment} QT_QPA_PLATFORM=offscreen
            "QT_LOGGING_RULES=jorvalen.settings=true" "LD_PRELOAD=${HOOK}"
            "ASAN_OPTIONS=${asanOptions}" "${PROGRAM}" --user-config
    WORKING_DIRECTORY "${WORK}" TIMEOUT 120
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
set(line "jorvalen.settings: ${config}/QEM.INI does not exist: every setting has its default\n")
string(FIND "${errors}" "${line}" at)
if(NOT result EQUAL 0 OR at EQUAL -1 OR NOT IS_DIRECTORY "${config}" OR errors MATCHES "${WORK}/QEM")
    message(FATAL_ERROR "jorvalen --user-config (${result}) did not keep its settings in "
                        "${config}:\n${errors}")
endif()

# A configuration folder that cannot be made is told, with the system's reason, and no window
# opens.
file(WRITE "${WORK}/not-a-folder" "")
execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env ${environment} "XDG_CONFIG_HOME=${WORK}/not-a-folder"
            --unset=DISPLAY --unset=WAYLAND_DISPLAY QT_QPA_PLATFORM=none "${PROGRAM}"
            --user-config
    WORKING_DIRECTORY "${WORK}" TIMEOUT 60
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 1 OR NOT errors MATCHES
       "^jorvalen: cannot keep the settings in ${WORK}/not-a-folder/jorvalen: [^\n]+\n$")
    message(FATAL_ERROR "jorvalen --user-config under a file (${result}):\n${output}${errors}")
endif()
message(STATUS "the command line is answered and the log is silent until switched on")

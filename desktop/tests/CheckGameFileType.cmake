# The game file type through the desktop's own tool: update-mime-database takes the type into a
# scratch database, and files are told by their name (*.jorvalen) or, without a name the
# database knows, by the format field near their start; another file of ours is not a game.
# The database alone decides: it is asked through Qt's reader (the probe) and, where GLib's gio
# is installed, through GLib's, as GNOME's file manager and xdg-mime in a GNOME session ask it.
#   cmake -DUPDATE_MIME_DATABASE=... [-DGIO=gio] -DTYPES=<jorvalen-mime.xml> -DPROBE=<mime probe>
#         -DSAMPLE=<a game file> -DWORK=<scratch folder> -P CheckGameFileType.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT UPDATE_MIME_DATABASE)
    message(FATAL_ERROR "update-mime-database is missing (Debian package shared-mime-info)")
endif()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/share/mime/packages" "${WORK}/home" "${WORK}/files")
file(COPY_FILE "${TYPES}" "${WORK}/share/mime/packages/jorvalen.xml")
# The scratch database first, then the system's for the types it builds on (JSON).
set(environment "XDG_DATA_DIRS=${WORK}/share:/usr/share" "XDG_DATA_HOME=${WORK}/home")
execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env ${environment} "${UPDATE_MIME_DATABASE}" "${WORK}/share/mime"
    RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR NOT errors STREQUAL "")
    message(FATAL_ERROR "update-mime-database refused the type (${result}):\n${errors}")
endif()

# The type's name in each of the program's languages, as a file manager shows it.
file(READ "${WORK}/share/mime/application/x-jorvalen-game.xml" built)
foreach(comment IN ITEMS "<comment>Jorvalen game</comment>"
                         "<comment xml:lang=\"de\">Jorvalen-Spiel</comment>"
                         "<comment xml:lang=\"es\">Partida de Jorvalen</comment>"
                         "<comment xml:lang=\"fr\">Partie de Jorvalen</comment>")
    string(FIND "${built}" "${comment}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the type's database entry lacks ${comment}:\n${built}")
    endif()
endforeach()

file(READ "${SAMPLE}" game)
set(files "${WORK}/files")
# name, contents, the type expected
file(WRITE "${files}/game.jorvalen" "${game}")
file(WRITE "${files}/saved-game" "${game}")
file(WRITE "${files}/compact" "{\"format\":\"Jorvalen game\",\"version\":1}")
file(WRITE "${files}/format-later" "{\"version\": 1, \"format\": \"Jorvalen game\"}")
file(WRITE "${files}/damaged.jorvalen" "not a game at all")
file(WRITE "${files}/records"
     "{\n    \"format\": \"Jorvalen records\",\n    \"version\": 1,\n    \"players\": []\n}\n")
set(expected
    "compact application/x-jorvalen-game"
    "damaged.jorvalen application/x-jorvalen-game"
    "format-later application/x-jorvalen-game"
    "game.jorvalen application/x-jorvalen-game"
    "records text/plain"
    "saved-game application/x-jorvalen-game")

file(GLOB names RELATIVE "${files}" "${files}/*")
list(SORT names)
set(paths "")
foreach(name IN LISTS names)
    list(APPEND paths "${files}/${name}")
endforeach()
execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env ${environment} "${PROBE}" ${paths}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the probe failed (${result}): ${errors}")
endif()
string(STRIP "${output}" output)
string(REPLACE "\n" ";" told "${output}")
if(NOT told STREQUAL expected)
    string(REPLACE ";" "\n  " told "${told}")
    string(REPLACE ";" "\n  " expected "${expected}")
    message(FATAL_ERROR "file types:\n  ${told}\nexpected:\n  ${expected}")
endif()
if(GIO)
    set(told "")
    foreach(name IN LISTS names)
        execute_process(
            COMMAND "${CMAKE_COMMAND}" -E env ${environment} "${GIO}" info
                    -a standard::content-type "${files}/${name}"
            RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
        string(REGEX MATCH "standard::content-type: ([^\n]*)" type "${output}")
        list(APPEND told "${name} ${CMAKE_MATCH_1}")
    endforeach()
    if(NOT told STREQUAL expected)
        message(FATAL_ERROR "gio tells:\n  ${told}\nexpected:\n  ${expected}")
    endif()
endif()
message(STATUS "every file is told as expected")

# The menu entry and the software-centre metadata: appstreamcli validates the metadata (pedantic
# hints included) with no issue but the one docs/installing.md explains, and desktop-file-validate the
# entry; both carry the program's id, the metadata's newest release is the project's version,
# and the entry opens the game file type the metadata provides.
#   cmake -DAPPSTREAMCLI=... -DDESKTOP_FILE_VALIDATE=... -DDESKTOP=<desktop/> -DAPP_ID=...
#         -DVERSION=... -P CheckMetadata.cmake
cmake_minimum_required(VERSION 3.25)
foreach(tool APPSTREAMCLI DESKTOP_FILE_VALIDATE)
    if(NOT ${tool})
        message(FATAL_ERROR "${tool} is missing: run scripts/install-deps.sh")
    endif()
endforeach()
set(metadata "${DESKTOP}/${APP_ID}.metainfo.xml")
set(entry "${DESKTOP}/${APP_ID}.desktop")

execute_process(COMMAND "${APPSTREAMCLI}" validate --no-net --pedantic "${metadata}"
    RESULT_VARIABLE result OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "appstreamcli rejected the metadata:\n${report}")
endif()
# The id lies under a top-level domain reserved never to exist, which the validator notes.
string(REGEX MATCHALL "(^|\n)[EWIP]: [^ ]+ [^ \n]+" issues "${report}")
foreach(issue IN LISTS issues)
    string(REGEX REPLACE ".*[EWIP]: [^ ]+ ([^ \n]+)" "\\1" tag "${issue}")
    if(NOT tag STREQUAL "cid-maybe-not-rdns")
        message(FATAL_ERROR "appstreamcli: an issue docs/installing.md does not explain:\n${report}")
    endif()
endforeach()

execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${entry}"
    RESULT_VARIABLE result OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT result EQUAL 0 OR NOT report STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate:\n${report}")
endif()

file(READ "${metadata}" text)
file(READ "${entry}" desktop)
string(REGEX MATCH "<release version=\"([^\"]*)\"" newest "${text}")
foreach(needed
        "<id>${APP_ID}</id>"
        "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>"
        "<mediatype>application/x-jorvalen-game</mediatype>")
    string(FIND "${text}" "${needed}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the metadata lacks ${needed}")
    endif()
endforeach()
if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    message(FATAL_ERROR "the newest release in the metadata is '${CMAKE_MATCH_1}', but the "
                        "project is at ${VERSION}: add a <release> for it")
endif()
foreach(line "Exec=jorvalen %f" "MimeType=application/x-jorvalen-game;")
    string(FIND "\n${desktop}" "\n${line}\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the desktop entry lacks the line ${line}")
    endif()
endforeach()
message(STATUS "metadata and desktop entry are valid")

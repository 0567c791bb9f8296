# The menu entry and the software-centre metadata as the build writes them: appstreamcli validates
# the metadata (pedantic hints included) with no issue but the one docs/installing.md explains,
# and desktop-file-validate the entry; both carry the program's id; every version of the
# package's changelog has its release notes, the newest being the project's version; the entry
# opens the game file type the metadata provides, keeps the settings in the configuration folder,
# is named and classed as the window is, and both speak every language of the translations.
#   cmake -DAPPSTREAMCLI=... -DDESKTOP_FILE_VALIDATE=... -DDESKTOP=<the build's desktop/>
#         -DAPP_ID=... -DVERSION=... -DCHANGELOG=<packaging/changelog>
#         -DAPP_FORMS=<ui/app/AppForms.h> -DLANGUAGES=de;es;fr -P CheckMetadata.cmake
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
# The window's class (WM_CLASS) is the application's name, its title.
file(READ "${APP_FORMS}" forms)
if(NOT forms MATCHES "AppTitle = QT_TRANSLATE_NOOP\\(\"AppTitle\", \"([^\"]+)\"\\)")
    message(FATAL_ERROR "no application title in ${APP_FORMS}")
endif()
set(title "${CMAKE_MATCH_1}")
foreach(line "Exec=jorvalen --user-config %f" "MimeType=application/x-jorvalen-game;"
             "Name=${title}" "StartupWMClass=${title}" "StartupNotify=true")
    string(FIND "\n${desktop}" "\n${line}\n" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the desktop entry lacks the line ${line}")
    endif()
endforeach()

# Every version of the changelog, with its date, has its notes in the metadata, and no other.
file(STRINGS "${CHANGELOG}" headings REGEX "^jorvalen \\(")
file(STRINGS "${CHANGELOG}" signatures REGEX "^ -- ")
string(REGEX MATCHALL "<release version=\"[^\"]*\" date=\"[^\"]*\">[ \n]*<description>[ \n]*<p>"
       releases "${text}")
list(LENGTH headings versions)
list(LENGTH releases described)
if(NOT versions EQUAL described)
    message(FATAL_ERROR "${versions} versions in the changelog, ${described} release notes")
endif()
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
foreach(k RANGE 1 ${versions})
    math(EXPR k "${k} - 1")
    list(GET headings ${k} heading)
    list(GET signatures ${k} signature)
    string(REGEX REPLACE "^jorvalen \\(([^)]*)\\).*" "\\1" version "${heading}")
    string(REGEX MATCH ", ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) " date "${signature}")
    list(FIND months "${CMAKE_MATCH_2}" month)
    math(EXPR month "${month} + 1" OUTPUT_FORMAT DECIMAL)
    string(LENGTH "${CMAKE_MATCH_1}" dayDigits)
    set(day "${CMAKE_MATCH_1}")
    if(dayDigits EQUAL 1)
        set(day "0${day}")
    endif()
    if(month LESS 10)
        set(month "0${month}")
    endif()
    set(release "<release version=\"${version}\" date=\"${CMAKE_MATCH_3}-${month}-${day}\">")
    list(GET releases ${k} notes)
    string(FIND "${notes}" "${release}" at)
    if(NOT at EQUAL 0)
        message(FATAL_ERROR "release notes number ${k} are not ${release}: ${notes}")
    endif()
endforeach()

# Each language: the summary, every paragraph and item of the description, the keywords and the
# release notes in the metadata; the generic name, comment and keywords in the entry.
foreach(element summary p li keyword)
    string(REGEX MATCHALL "<${element}>" english "${text}")
    list(LENGTH english count)
    foreach(language IN LISTS LANGUAGES)
        string(REGEX MATCHALL "<${element} xml:lang=\"${language}\">" translated "${text}")
        list(LENGTH translated translatedCount)
        if(count EQUAL 0 OR (NOT element STREQUAL "keyword" AND NOT translatedCount EQUAL count)
           OR translatedCount EQUAL 0)
            message(FATAL_ERROR "<${element}> in ${language}: ${translatedCount} of ${count}")
        endif()
    endforeach()
endforeach()
foreach(language IN LISTS LANGUAGES)
    foreach(key GenericName Comment Keywords)
        string(FIND "${desktop}" "\n${key}[${language}]=" at)
        if(at EQUAL -1)
            message(FATAL_ERROR "the desktop entry lacks ${key}[${language}]")
        endif()
    endforeach()
endforeach()
message(STATUS "metadata and desktop entry are valid")

# Builds the Debian package from a build tree as the README does, with SOURCE_DATE_EPOCH set, and
# finds every date in it to be that time; then meets it as apt and a player would: its control
# fields, no maintainer scripts, every file in its place under /usr, and the program started from
# the unpacked package as its desktop entry starts it, and a tool. The package stays in WORK for
# lintian's test.
#   cmake -DCPACK=cpack -DDPKG_DEB=dpkg-deb -DAR=ar -DTAR=tar -DBUILD_DIR=... -DWORK=...
#         -DVERSION=... -DAPP_ID=...
#         -DLIBDIR=lib/games/jorvalen -DDATADIR=share/games/jorvalen
#         -DHOOK=<quit-after-start-up library> [-DSANITIZED=ON] -P CheckPackage.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT DPKG_DEB)
    message(FATAL_ERROR "dpkg-deb is missing: run scripts/install-deps.sh")
endif()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env SOURCE_DATE_EPOCH=1700000000 "${CPACK}" -G DEB
            --config "${BUILD_DIR}/CPackConfig.cmake" -B "${WORK}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(GLOB packages "${WORK}/jorvalen_*.deb")
list(LENGTH packages count)
if(NOT result EQUAL 0 OR NOT count EQUAL 1)
    message(FATAL_ERROR "cpack made no package (${result}):\n${output}")
endif()
set(package "${packages}")
message(STATUS "built ${package}")
file(REMOVE_RECURSE "${WORK}/_CPack_Packages")

# Reproducible: what differs between two packings of one tree is their dates, so every date in
# the package, of the archive's members and of every file, is SOURCE_DATE_EPOCH's
# (1700000000 is 2023-11-14 22:13:20 UTC), and every file belongs to root.
execute_process(COMMAND "${CMAKE_COMMAND}" -E env TZ=UTC "${AR}" tv "${package}"
    OUTPUT_VARIABLE members)
string(REGEX MATCHALL "[^\n]+" members "${members}")
set(dated "")
foreach(part ctrl-tarfile fsys-tarfile)
    execute_process(COMMAND "${DPKG_DEB}" --${part} "${package}"
                    COMMAND "${CMAKE_COMMAND}" -E env TZ=UTC "${TAR}" -tv --full-time -f -
        OUTPUT_VARIABLE listing)
    string(REGEX MATCHALL "[^\n]+" lines "${listing}")
    list(APPEND dated ${lines})
endforeach()
list(LENGTH members memberCount)
list(LENGTH dated fileCount)
if(NOT memberCount EQUAL 3 OR fileCount LESS 20)
    message(FATAL_ERROR "cannot read the package's dates:\n${members}\n${dated}")
endif()
foreach(line IN LISTS members dated)
    if(NOT line MATCHES "(Nov 14 22:13 2023|2023-11-14 22:13:20)"
       OR NOT line MATCHES " (0/0|root/root) ")
        message(FATAL_ERROR "not dated by SOURCE_DATE_EPOCH or not root's: ${line}")
    endif()
endforeach()

# The control fields.
foreach(field Package Version Section Maintainer Depends Recommends)
    execute_process(COMMAND "${DPKG_DEB}" --field "${package}" ${field}
        OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(${field} "${value}")
    message(STATUS "${field}: ${value}")
endforeach()
if(NOT Package STREQUAL "jorvalen" OR NOT Version STREQUAL VERSION OR NOT Section STREQUAL "games")
    message(FATAL_ERROR "package ${Package}, version ${Version}, section ${Section}")
endif()
if(NOT Maintainer MATCHES "^[^<]+ <[^@>]+@[^>]+>$")
    message(FATAL_ERROR "the maintainer '${Maintainer}' is not a name and an address")
endif()
# The fonts the windows ask for by name.
foreach(fonts "fonts-liberation2 | fonts-liberation" fonts-dancingscript)
    string(FIND ", ${Recommends}," ", ${fonts}," at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the package does not recommend ${fonts}: ${Recommends}")
    endif()
endforeach()
# Nothing for dpkg to run, so nothing is left behind (state rc) once the package is removed.
execute_process(COMMAND "${DPKG_DEB}" --info "${package}" OUTPUT_VARIABLE info)
if(info MATCHES "bytes, +[0-9]+ lines[ *]+(postinst|postrm|preinst|prerm|triggers|conffiles)")
    message(FATAL_ERROR "the package has maintainer scripts or configuration files:\n${info}")
endif()
# Worked out from what is linked: the program's Qt Widgets, the modules' Qt Multimedia and Charts.
foreach(library libc6 libqt6widgets6 libqt6multimedia6 libqt6charts6)
    if(NOT Depends MATCHES "(^|, )${library}( |,|$)")
        message(FATAL_ERROR "the package does not depend on ${library}: ${Depends}")
    endif()
endforeach()

# The contents: everything under /usr, the programs in /usr/games as Debian keeps games, and
# every file in its place.
execute_process(COMMAND "${DPKG_DEB}" --contents "${package}"
    RESULT_VARIABLE result OUTPUT_VARIABLE listing)
string(REGEX MATCHALL "\\./[^\n]*" paths "${listing}")
foreach(path IN LISTS paths)
    if(NOT path MATCHES "^\\./(usr/)?$" AND NOT path MATCHES "^\\./usr/(games|lib|share)/")
        message(FATAL_ERROR "the package installs ${path}, outside /usr/games, /usr/lib, /usr/share")
    endif()
endforeach()
foreach(file
        usr/games/jorvalen usr/games/jorvalen-solve usr/games/jorvalen-sim
        usr/${LIBDIR}/Mostrel.dll usr/${LIBDIR}/JorvalenSound.so
        usr/${LIBDIR}/JorvalenChart.so usr/${DATADIR}/expert2p.bin
        usr/share/applications/${APP_ID}.desktop usr/share/metainfo/${APP_ID}.metainfo.xml
        usr/share/mime/packages/jorvalen.xml
        usr/share/icons/hicolor/scalable/apps/jorvalen.svg
        usr/share/icons/hicolor/symbolic/apps/jorvalen-symbolic.svg
        usr/share/icons/hicolor/16x16/apps/jorvalen.png
        usr/share/icons/hicolor/256x256/apps/jorvalen.png
        usr/share/man/man6/jorvalen.6.gz usr/share/man/man6/jorvalen-solve.6.gz
        usr/share/man/man6/jorvalen-sim.6.gz
        usr/share/doc/jorvalen/copyright usr/share/doc/jorvalen/changelog.gz)
    list(FIND paths "./${file}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the package lacks /${file}:\n${listing}")
    endif()
endforeach()

# Unpacked in a scratch folder, the program answers, and starts offscreen as its desktop entry
# starts it, with its card picture library from the package's own lib/games/jorvalen and its
# settings in the configuration folder; the preloaded hook ends it once it stands.
set(root "${WORK}/root")
execute_process(COMMAND "${DPKG_DEB}" -x "${package}" "${root}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "dpkg-deb -x failed (${result})")
endif()
file(MAKE_DIRECTORY "${WORK}/home" "${WORK}/cwd")
set(environment "HOME=${WORK}/home" "XDG_DATA_HOME=${WORK}/home/data"
    "XDG_CONFIG_HOME=${WORK}/home/config")
execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env ${environment} --unset=DISPLAY --unset=WAYLAND_DISPLAY
            QT_QPA_PLATFORM=none "${root}/usr/games/jorvalen" --version
    WORKING_DIRECTORY "${WORK}/cwd" TIMEOUT 60
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR NOT output STREQUAL "jorvalen ${VERSION}\n")
    message(FATAL_ERROR "jorvalen --version (${result}): ${output}${errors}")
endif()

file(READ "${root}/usr/share/applications/${APP_ID}.desktop" entry)
if(NOT entry MATCHES "\nExec=jorvalen ([^\n]*) %f\n")
    message(FATAL_ERROR "the desktop entry starts no 'jorvalen ... %f':\n${entry}")
endif()
separate_arguments(entryOptions UNIX_COMMAND "${CMAKE_MATCH_1}")
set(asanOptions "$ENV{ASAN_OPTIONS}")
if(SANITIZED)
    set(asanOptions "${asanOptions}:verify_asan_link_order=0")
endif()
execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env ${environment} QT_QPA_PLATFORM=offscreen
            "QT_LOGGING_RULES=jorvalen.*.info=true"
            "LD_PRELOAD=${HOOK}" "ASAN_OPTIONS=${asanOptions}" "${root}/usr/games/jorvalen"
            ${entryOptions}
    WORKING_DIRECTORY "${WORK}/cwd" TIMEOUT 120
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
file(REAL_PATH "${root}/usr/${LIBDIR}/Mostrel.dll" library)
if(NOT result EQUAL 0 OR NOT output MATCHES "card library: ([^\n]*)")
    message(FATAL_ERROR "the unpacked program did not start and end (${result}):\n"
                        "${output}\n${errors}")
endif()
file(REAL_PATH "${CMAKE_MATCH_1}" loaded)
if(NOT loaded STREQUAL library)
    message(FATAL_ERROR "the unpacked program took its card library from ${loaded}")
endif()
# Switched on, its log says the same, and where the settings are.
foreach(line "jorvalen.library: loaded ${root}/usr/${LIBDIR}/Mostrel.dll"
             "jorvalen.settings: ${WORK}/home/config/jorvalen/QEM.INI does not exist")
    string(FIND "${errors}" "${line}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the log lacks '${line}':\n${errors}")
    endif()
endforeach()

# A tool finds the table unpacked in share/games/jorvalen, from any current folder.
execute_process(COMMAND "${root}/usr/games/jorvalen-solve" --query 0 0 0 0 TIMEOUT 60
    WORKING_DIRECTORY "${WORK}/cwd"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR NOT output STREQUAL "0.509010\n")
    message(FATAL_ERROR "the unpacked jorvalen-solve (${result}): ${output}${errors}")
endif()

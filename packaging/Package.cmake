# The Debian package: `cpack -G DEB` in a build tree makes jorvalen_<version>_<arch>.deb, which
# installs the program under /usr with everything `cmake --install` installs. Its dependencies
# are worked out by dpkg-shlibdeps from the libraries the program, its tools and its modules
# link. The desktop's caches (menu, file types, icons, manual index) are refreshed by the
# triggers of the packages that own them, and no private library lies where ldconfig looks, so
# the package has no maintainer scripts at all. With SOURCE_DATE_EPOCH set (scripts/package.sh
# sets it to the commit's time) every date in the package is that time, so two builds of one
# commit give the same bytes.
include(GNUInstallDirs)

set(JORVALEN_PACKAGE_MAINTAINER "The Jorvalen developers <jorvalen@jorvalen.invalid>"
    CACHE STRING "The Maintainer field of the Debian package")

# Debian's places for the licence and the history of the package.
set(docFolder ${CMAKE_INSTALL_DATADIR}/doc/jorvalen)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright DESTINATION ${docFolder})
find_program(GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/packaging/changelog.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
    COMMAND ${GZIP} -9nc ${CMAKE_CURRENT_LIST_DIR}/changelog > ${CMAKE_BINARY_DIR}/packaging/changelog.gz
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/changelog)
add_custom_target(jorvalen_package_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz DESTINATION ${docFolder})

# Everything the package holds, built without the tests and benchmarks (scripts/package.sh).
add_custom_target(jorvalen_package_contents)
add_dependencies(jorvalen_package_contents jorvalen jorvalen-solve jorvalen-sim Mostrel
                 JorvalenSound JorvalenChart jorvalen_icons jorvalen_desktop_files
                 jorvalen_manual_pages
                 jorvalen_package_changelog)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME jorvalen)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Jorvalen developers")
set(CPACK_PACKAGE_CONTACT "${JORVALEN_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "score-keeping card game for two to four players at one computer")
# Lines of at most 80 characters, as Debian asks; an empty line separates the paragraphs.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Jorvalen is a card game of luck and nerve for players who share one"
    "computer and take turns. Five cards valued Ace to Six are thrown; sets of"
    "three or more and single Aces and Fives score into a pot that the player"
    "banks or risks on another throw. Four score bands, the gates, restrict"
    "banking, and the first player to reach 1000 wins."
    ""
    "Any seat can be played by the computer at the strength Easy, Good or"
    "Expert. The game gives hints with the odds of the next throw, keeps"
    "statistics and records, and saves games to files that open with a"
    "double-click. The tools jorvalen-solve and jorvalen-sim compute the"
    "Expert's table and play the computer players against each other.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/GamesFolder.cmake)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${JORVALEN_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts the windows ask for by name (Liberation Sans; Dancing Script for the score grid's
# title), without which they fall back to others, and Qt's own translations of its standard
# buttons and dialogs, loaded beside the program's. The game runs without any of them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "fonts-liberation2 | fonts-liberation, fonts-dancingscript, qt6-translations-l10n")
include(CPack)

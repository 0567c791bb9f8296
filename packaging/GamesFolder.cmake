# Run by cpack once the package's files are staged: Debian keeps the programs of games in
# /usr/games, so the program and its tools move there from /usr/bin. They find their private
# libraries in ../lib/games/jorvalen and their data in ../share/games/jorvalen from either folder,
# and Debian's PATH holds /usr/games.
set(staged "${CPACK_TEMPORARY_DIRECTORY}/usr")
file(GLOB programs "${staged}/bin/*")
if(NOT programs)
    message(FATAL_ERROR "no programs staged in ${staged}/bin")
endif()
file(MAKE_DIRECTORY "${staged}/games")
foreach(program IN LISTS programs)
    get_filename_component(name "${program}" NAME)
    file(RENAME "${program}" "${staged}/games/${name}")
endforeach()
file(REMOVE_RECURSE "${staged}/bin")

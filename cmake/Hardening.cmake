# The hardening Debian gives every package it builds (what `dpkg-buildflags` hands out with
# hardening=+all on amd64): a stack protector, checked string and memory functions, read-only
# relocations bound at start-up, and format strings that cannot come from data. The source and
# build folders are written as relative paths, so two builds of one commit in different folders
# give the same binaries. Left out of sanitized builds, whose checks overlap and disagree with
# the checked functions.
option(JORVALEN_HARDEN "Build with Debian's hardening flags" ON)
if(NOT JORVALEN_HARDEN)
    return()
endif()
add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security
                    -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=
                    -ffile-prefix-map=${PROJECT_BINARY_DIR}/=)
# The checked functions need the optimiser; without it the compiler warns and does nothing.
add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
add_link_options(LINKER:-z,relro LINKER:-z,now)

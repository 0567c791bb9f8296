#!/usr/bin/env bash
# Builds the Debian package from the dev preset (optimised, hardened as Debian builds, stripped
# when packed) and checks it with lintian --pedantic: writes build/package/jorvalen_<version>_<arch>.deb.
# Installs any missing Debian packages first, through sudo when not root. Only the files the
# package holds are built, not the tests and benchmarks. Every date in the package is the last
# commit's time (SOURCE_DATE_EPOCH, unless set already), so two builds of one commit give the same
# bytes.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --package
SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}"
export SOURCE_DATE_EPOCH
cmake --preset dev >/dev/null
cmake --build --preset dev --target jorvalen_package_contents
rm -rf build/package
cpack -G DEB --config build/dev/CPackConfig.cmake -B build/package
rm -rf build/package/_CPack_Packages
# No error, and no warning but those docs/installing.md explains.
cmake -DLINTIAN=lintian -DWORK=build/package -DDOCS=docs/installing.md \
      -P packaging/tests/CheckLintian.cmake
ls build/package/jorvalen_*.deb

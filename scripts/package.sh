#!/usr/bin/env bash
# Builds the Debian package from the dev preset (optimised, stripped when packed) and checks it
# with lintian: writes build/package/jorvalen_<version>_<arch>.deb. Installs any missing Debian
# packages first, through sudo when not root. Only the files the package holds are built, not
# the tests and benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --package
cmake --preset dev >/dev/null
cmake --build --preset dev --target jorvalen_package_contents
rm -rf build/package
cpack -G DEB --config build/dev/CPackConfig.cmake -B build/package
rm -rf build/package/_CPack_Packages
lintian --fail-on error build/package/jorvalen_*.deb
ls build/package/jorvalen_*.deb

#!/usr/bin/env bash
# Builds everything and runs the whole test suite, once normally and once under
# AddressSanitizer and UndefinedBehaviorSanitizer. Both builds treat warnings as errors, and a
# file that differs from .clang-format fails the run before anything is built.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/check-format.sh
for preset in dev asan; do
  echo "=== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  echo "=== $preset tests"
  scripts/check-test-names.sh "$preset"
  ctest --preset "$preset"
done

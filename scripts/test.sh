#!/usr/bin/env bash
# Builds everything and runs the whole test suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, in one build (the ci preset) that compiles each target as one file.
# Warnings are errors, and a file that differs from .clang-format fails the run before anything
# is built.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
echo "=== packages: ${SECONDS} s"
scripts/check-format.sh
scripts/check-includes.sh
python3 scripts/check-translations.py
python3 scripts/check-rule-numbers.py
echo "=== ci build (${SECONDS} s so far)"
cmake --preset ci >/dev/null
cmake --build --preset ci
echo "=== ci tests (${SECONDS} s so far)"
scripts/check-test-names.sh ci
ctest --preset ci
echo "=== done in ${SECONDS} s"

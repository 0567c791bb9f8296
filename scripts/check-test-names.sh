#!/usr/bin/env bash
# Fails when a parameterised test case is known only by its index: such names move when a case
# is added, so `ctest -R NAME` and histories of results lose track. Give the suite a name
# generator (the last argument of INSTANTIATE_TEST_SUITE_P).
set -euo pipefail
preset=${1:-dev}
cd "$(dirname "$0")/.."
unnamed=$(ctest --preset "$preset" -N | sed -n 's/^ *Test *#[0-9]*: //p' | grep -E '/[0-9]+$' || true)
if [ -n "$unnamed" ]; then
  echo "Test cases without a readable name:"
  echo "$unnamed"
  exit 1
fi
echo "Test names: every parameterised case has a readable name."

#!/usr/bin/env bash
# Fails when a tracked C++ file differs from what clang-format (with the project's
# .clang-format) makes of it, naming each such file. Fix with: clang-format -i FILE
set -euo pipefail
cd "$(dirname "$0")/.."
report=$(mktemp)
trap 'rm -f "$report"' EXIT
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if ! clang-format --dry-run --Werror "${files[@]}" 2>"$report"; then
  grep -o '^[^:]*:[0-9]*:[0-9]*: error' "$report" | cut -d: -f1 | sort -u | sed 's/^/Not formatted: /'
  echo "Run clang-format -i on the files above." >&2
  exit 1
fi
echo "Formatting: every file matches .clang-format."

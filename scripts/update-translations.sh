#!/usr/bin/env bash
# Brings the translation sources up to date with the program's texts: every text marked for
# translation in the program's folders (tests, benchmarks, fuzzers and tools left out) is added
# to each .ts file, a text no longer in the program is dropped, and the translations made so far
# are kept. With no arguments it updates translations/*.ts; given .ts files it writes those
# instead (the build's pseudo-translation and the check of the .ts files use it so, with files
# outside the tree).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
LUPDATE="${LUPDATE:-$(qtpaths6 --query QT_HOST_BINS)/lupdate}"

# The folders of the program itself.
FOLDERS=(engine session ui settings cards platform savegame strategy stats)

files=()
for ts in "$@"; do
  files+=("$(realpath -m "$ts")")
done
cd "$root"
if [ ${#files[@]} -eq 0 ]; then
  files=(translations/jorvalen_*.ts)
fi

list="$(mktemp)"
trap 'rm -f "$list"' EXIT
find "${FOLDERS[@]}" \( -name tests -o -name testing -o -name tools \) -prune -o \
  -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.ui' \) -print | LC_ALL=C sort > "$list"

# JORVALEN_TEXT marks the texts of the engine's constant tables, as QT_TRANSLATE_NOOP does.
"$LUPDATE" -silent -no-obsolete -locations none -I "$root" -tr-function-alias QT_TRANSLATE_NOOP+=JORVALEN_TEXT \
  "@$list" -ts "${files[@]}"

#!/usr/bin/env bash
# Renders all 71 pictures of the built card picture library Mostrel.dll onto one PNG.
# Usage: scripts/contact-sheet.sh [output.png] [scale]
#   output defaults to build/contact-sheet.png; scale 2 shows the high-density pictures.
#   BUILD_DIR picks the build tree (default build/dev, configured with the dev preset).
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-build/contact-sheet.png}"
scale="${2:-1}"
build="${BUILD_DIR:-build/dev}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake --preset dev -B "$build" >/dev/null
fi
cmake --build "$build" --target Mostrel mostrel_contact_sheet
mkdir -p "$(dirname "$out")"
QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR="$scale" \
  "$build/cards/mostrel/mostrel_contact_sheet" "$build/ui/Mostrel.dll" "$out"
echo "Wrote $out"

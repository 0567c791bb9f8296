#!/usr/bin/env bash
# Builds the benchmarks and runs them: every benchmark program under build/dev/bench, then the
# start-up probe several times on Qt's offscreen platform (and under Xvfb when xvfb-run is
# installed), printing the median time from process start to the main window's first paint and
# the median resident memory at that moment.
set -euo pipefail
cd "$(dirname "$0")/.."
RUNS="${RUNS:-9}"
PROBE="${PROBE:-build/dev/ui/ui_startup_probe}"

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# startup <label>: runs the probe RUNS times on the current QT_QPA_PLATFORM.
startup() {
  local times=() rss=()
  for _ in $(seq "$RUNS"); do
    local start line shown
    start=$(date +%s%N)
    line=$("$PROBE" 2>/dev/null)
    shown=$(sed -E 's/.*shown_realtime_ns=([0-9]+).*/\1/' <<<"$line")
    times+=($(((shown - start) / 1000)))
    rss+=("$(sed -E 's/.*vmrss_kb=([0-9]+).*/\1/' <<<"$line")")
  done
  printf '%s: start-up to first paint, median of %s runs: %s ms; resident memory: %s KiB\n' \
    "$1" "$RUNS" "$(printf '%s\n' "${times[@]}" | median | awk '{ printf "%.1f", $1 / 1000 }')" \
    "$(printf '%s\n' "${rss[@]}" | median)"
}

if [ "${1:-}" = "--startup" ]; then
  startup "$2"
  exit 0
fi

scripts/install-deps.sh
cmake --preset dev >/dev/null
cmake --build --preset dev

while IFS= read -r bench; do
  echo "=== $bench"
  QT_QPA_PLATFORM=offscreen "$bench"
done < <(find build/dev/bench -type f -executable ! -name '*.so' ! -path '*CMakeFiles*' | sort)

echo "=== start-up"
QT_QPA_PLATFORM=offscreen startup offscreen
if command -v xvfb-run >/dev/null; then
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24" "$0" --startup "xcb (Xvfb)"
fi

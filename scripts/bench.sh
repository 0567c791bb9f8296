#!/usr/bin/env bash
# Builds the benchmarks and runs them: every benchmark program under build/dev/bench, then the
# start-up probe several times on Qt's offscreen platform (and under Xvfb when xvfb-run is
# installed), printing the median time from process start to the main window's first paint and
# the median resident memory at that moment, beside the same figures of a bare Qt window of the
# same size with one label, measured in the same run (the two alternate), and their ratios.
set -euo pipefail
cd "$(dirname "$0")/.."
RUNS="${RUNS:-9}"
PROBE="${PROBE:-build/dev/ui/ui_startup_probe}"
BARE="${BARE:-build/dev/ui/ui_bare_window_probe}"

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# probe_once <program>: microseconds from process start to first paint, and the resident KiB.
probe_once() {
  local start line shown
  start=$(date +%s%N)
  line=$("$1" 2>/dev/null)
  shown=$(sed -E 's/.*shown_realtime_ns=([0-9]+).*/\1/' <<<"$line")
  echo "$(((shown - start) / 1000)) $(sed -E 's/.*vmrss_kb=([0-9]+).*/\1/' <<<"$line")"
}

# startup <label>: runs the probe and the bare window RUNS times each, alternately, on the
# current QT_QPA_PLATFORM.
startup() {
  local times=() rss=() bareTimes=() bareRss=()
  for _ in $(seq "$RUNS"); do
    read -r t r < <(probe_once "$PROBE")
    times+=("$t") rss+=("$r")
    read -r t r < <(probe_once "$BARE")
    bareTimes+=("$t") bareRss+=("$r")
  done
  local time bareTime mem bareMem
  time=$(printf '%s\n' "${times[@]}" | median)
  bareTime=$(printf '%s\n' "${bareTimes[@]}" | median)
  mem=$(printf '%s\n' "${rss[@]}" | median)
  bareMem=$(printf '%s\n' "${bareRss[@]}" | median)
  printf '%s: start-up to first paint, median of %s runs: %s ms; resident memory: %s KiB\n' \
    "$1" "$RUNS" "$(awk -v t="$time" 'BEGIN { printf "%.1f", t / 1000 }')" "$mem"
  printf '%s: a bare window of the same size: %s ms; %s KiB\n' \
    "$1" "$(awk -v t="$bareTime" 'BEGIN { printf "%.1f", t / 1000 }')" "$bareMem"
  printf '%s: ratios to the bare window: time %s, memory %s\n' "$1" \
    "$(awk -v a="$time" -v b="$bareTime" 'BEGIN { printf "%.2f", a / b }')" \
    "$(awk -v a="$mem" -v b="$bareMem" 'BEGIN { printf "%.2f", a / b }')"
}

if [ "${1:-}" = "--startup" ]; then
  startup "$2"
  exit 0
fi

scripts/install-deps.sh --extras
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

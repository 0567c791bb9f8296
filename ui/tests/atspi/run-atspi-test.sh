#!/usr/bin/env bash
# Runs ReadTree.py against the built program under a virtual display and a private D-Bus session
# (with its own accessibility bus), in a home of its own. Skips (status 77) only when a tool it
# needs is not installed.
# Usage: run-atspi-test.sh <program> <work folder>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1
work=$2
python=/usr/bin/python3
for tool in xvfb-run dbus-run-session; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (scripts/install-deps.sh installs it)"
    exit 77
  fi
done
if [ ! -x /usr/libexec/at-spi-bus-launcher ]; then
  echo "SKIP: at-spi2-core is not installed (scripts/install-deps.sh installs it)"
  exit 77
fi
if ! "$python" -c 'import pyatspi' 2>/dev/null; then
  echo "SKIP: python3-pyatspi is not installed (scripts/install-deps.sh installs it)"
  exit 77
fi
rm -rf "$work"
mkdir -p "$work/home"
cd "$work"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
# The accessibility bus is started on demand by the session bus; the sanitizers' leak check is
# the suites' business, not this reading's.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
# The display's number is looked for from a random start, so runs side by side do not meet.
exec timeout 120 xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 1280x1024x24" \
  dbus-run-session -- "$python" "$here/ReadTree.py" "$program" "$here/banked-game.jorvalen"

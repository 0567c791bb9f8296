#!/usr/bin/env bash
# Plays a game by ear: runs the screen reader Orca itself on the built program, under a virtual
# display with a window manager (which gives the keyboard back to the game when a box closes, as
# a desktop does) and a private D-Bus session, in a home of its own, and checks what Orca spoke
# (from its debug log). Speech goes through speech-dispatcher and espeak-ng to ALSA's null device, so the
# run needs no sound card and no sound server. Skips (status 77) only when a tool it needs is not
# installed.
# Usage: run-orca-test.sh <program> <work folder> [language, e.g. de_DE.UTF-8]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1")
work=$2
language=${3:-C.UTF-8}
python=/usr/bin/python3
for tool in xvfb-run dbus-run-session openbox orca speech-dispatcher xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (scripts/install-deps.sh installs it)"
    exit 77
  fi
done
if [ ! -x /usr/libexec/at-spi-bus-launcher ] || ! "$python" -c 'import pyatspi' 2>/dev/null; then
  echo "SKIP: at-spi2-core or python3-pyatspi is not installed (scripts/install-deps.sh installs them)"
  exit 77
fi
rm -rf "$work"
mkdir -p "$work/home/config" "$work/home/data" "$work/orca-prefs"
work=$(cd "$work" && pwd)
cd "$work"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
# The game runs in the language given; the rest of the session in the C locale, which is there
# on every machine (speech-dispatcher will not start in a locale that is not installed).
export LANG=C.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES=

# Without a sound server speech-dispatcher hangs on its first message and Orca with it: its audio
# goes to ALSA's null device instead, set up in this home only.
printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$HOME/.asoundrc"
cp -r /etc/speech-dispatcher "$XDG_CONFIG_HOME/speech-dispatcher"
cat >>"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'CONF'
AudioOutputMethod "alsa"
DefaultModule espeak-ng
CONF
# Orca writes its debug log through a buffer; each line is written out at once, so the test
# reads what was spoken as soon as it was said.
cat >"$work/orca-prefs/orca-customizations.py" <<'PY'
import orca.debug
if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
PY

# speech-dispatcher is started here, before Orca, and waited for: on a loaded machine Orca gives
# up on a server it has to start itself and then says nothing.
speechd_pid="$work/speech-dispatcher.pid"
mkdir -p "$work/speech-log"
speech-dispatcher -d -t 0 -P "$speechd_pid" -C "$XDG_CONFIG_HOME/speech-dispatcher" \
  -c unix_socket -S default -L "$work/speech-log"
for _ in $(seq 1 300); do
  [ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] && [ -s "$speechd_pid" ] && break
  sleep 0.1
done

# The sanitizers' leak check is the suites' business, not this game's.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
status=0
# The display's number is looked for from a random start, so runs side by side do not meet.
timeout 150 xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 1280x1024x24" \
  dbus-run-session -- "$python" -B "$here/PlayByEar.py" "$program" "$work" "$language" || status=$?
if [ -s "$speechd_pid" ]; then
  kill "$(cat "$speechd_pid")" 2>/dev/null || true
fi
if [ "$status" -ne 0 ]; then
  echo "What Orca spoke:"
  grep -a "SPEECH OUTPUT" "$work/orca-debug.log" 2>/dev/null | tail -n 80 || true
fi
exit "$status"

#!/usr/bin/env bash
# Plays a game by ear: runs the screen reader Orca itself on the built program, under a virtual
# display with a window manager (which gives the keyboard back to the game when a box closes, as
# a desktop does) and a private D-Bus session, in a home of its own, and checks what Orca spoke
# (from its debug log). Speech goes through speech-dispatcher and espeak-ng to ALSA's null
# device, so the run needs no sound card and no sound server. A tool it needs that is not
# installed fails it at once, with the package to install; the whole run is bounded in time.
# Usage: run-orca-test.sh <program> <work folder> [language, e.g. de_DE.UTF-8]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "$1")
work=$2
language=${3:-C.UTF-8}
python=/usr/bin/python3
missing() {
  echo "FAIL: $1 is not installed: run scripts/install-deps.sh (it installs $2)"
  exit 1
}
for tool in Xvfb:xvfb dbus-run-session:dbus-daemon openbox:openbox orca:orca \
  speech-dispatcher:speech-dispatcher xdotool:xdotool espeak-ng:espeak-ng; do
  command -v "${tool%%:*}" >/dev/null || missing "${tool%%:*}" "${tool#*:}"
done
[ -x /usr/libexec/at-spi-bus-launcher ] || missing at-spi-bus-launcher at-spi2-core
[ -x /usr/lib/speech-dispatcher-modules/sd_espeak-ng ] ||
  missing "speech-dispatcher's espeak-ng module" speech-dispatcher-espeak-ng
"$python" -c 'import pyatspi' 2>/dev/null || missing pyatspi python3-pyatspi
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

# Orca looks for other Orcas of this user (pgrep -u UID -x orca) and then either kills them
# (--replace) or will not start, which would end a run beside this one, or a player's own Orca.
# This Orca has a display and a session of its own: it is told there is no other.
mkdir -p "$work/orca-bin"
cat >"$work/orca-bin/pgrep" <<'SH'
#!/bin/sh
case " $* " in *" -x orca "*) exit 1 ;; esac
exec /usr/bin/pgrep "$@"
SH
chmod +x "$work/orca-bin/pgrep"

pids=()
cleanup() {
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
}
trap cleanup EXIT

# speech-dispatcher is started here, before Orca, and waited for: on a loaded machine Orca gives
# up on a server it has to start itself and then says nothing.
speechd_pid="$work/speech-dispatcher.pid"
mkdir -p "$work/speech-log"
timeout 30 speech-dispatcher -d -t 0 -P "$speechd_pid" -C "$XDG_CONFIG_HOME/speech-dispatcher" \
  -c unix_socket -S default -L "$work/speech-log"
for _ in $(seq 1 300); do
  [ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] && [ -s "$speechd_pid" ] && break
  sleep 0.1
done
[ -s "$speechd_pid" ] || { echo "FAIL: speech-dispatcher did not start within 30 s"; exit 1; }
pids+=("$(cat "$speechd_pid")")

# The virtual display takes the first free number itself and writes it once it accepts clients,
# so runs side by side never take the same one.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=("$!")
for _ in $(seq 1 300); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
if [ ! -s "$work/display" ]; then
  echo "FAIL: Xvfb did not start within 30 s"
  cat "$work/xvfb.log"
  exit 1
fi
export DISPLAY=":$(head -n 1 "$work/display")"

# The sanitizers' leak check is the suites' business, not this game's.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
status=0
# The time is bounded inside the session, so that the player's script, told to stop, ends the
# game, Orca and the window manager itself.
dbus-run-session -- timeout -k 10 250 "$python" -B "$here/PlayByEar.py" "$program" "$work" \
  "$language" || status=$?
if [ "$status" -eq 124 ]; then
  echo "FAIL: the game by ear took more than 250 s"
fi
if [ "$status" -ne 0 ]; then
  echo "What Orca spoke:"
  grep -a "SPEECH OUTPUT" "$work/orca-debug.log" 2>/dev/null | tail -n 80 || true
fi
exit "$status"

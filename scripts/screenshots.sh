#!/usr/bin/env bash
# Regenerates the README's screenshots, under Xvfb:
#   docs/main-window-standard.png  with no settings file (the standard look)
#   docs/main-window-custom.png    with a QEM.INI of custom cards, colours and pictures
#   docs/screen-<scene>-bare.png   the whole screen in a scene, without a window manager
#   docs/screen-<scene>-framed.png the same under a window manager (openbox), frames and titles
#                                  included (the hint box, the Statistics window and its review,
#                                  the player's guide, the new-game dialog and the house rules'
#                                  dialog are framed only)
# Usage: scripts/screenshots.sh [build-dir]   (default build/dev)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${1:-build/dev}

scripts/install-deps.sh --extras
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake --preset dev -B "$build" >/dev/null
fi
cmake --build "$build" --target ui_screenshot Mostrel
tool=$(realpath "$build/ui/ui_screenshot")

# The English pictures whatever the developer's own language; the translated ones name theirs.
export LANG=C.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES=

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/standard" "$work/custom" "$work/data" docs
# The games played for the pictures keep their records here, never in the user's own folder.
export XDG_DATA_HOME="$work/data"

# A vertical gradient as a one-pixel-wide XPM picture, stretched by the window: from colour $2 at
# the top to colour $3 at the bottom, $4 rows.
gradient() {
  local file=$1 from=$2 to=$3 rows=$4 i r g b
  {
    echo '/* XPM */'
    echo 'static char *gradient[] = {'
    echo "\"1 $rows $rows 1\","
    for ((i = 0; i < rows; i++)); do
      r=$(( (0x${from:0:2} * (rows - 1 - i) + 0x${to:0:2} * i) / (rows - 1) ))
      g=$(( (0x${from:2:2} * (rows - 1 - i) + 0x${to:2:2} * i) / (rows - 1) ))
      b=$(( (0x${from:4:2} * (rows - 1 - i) + 0x${to:4:2} * i) / (rows - 1) ))
      printf '"%s c #%02X%02X%02X",\n' "$(printf '%c' $((65 + i)))" "$r" "$g" "$b"
    done
    for ((i = 0; i < rows; i++)); do
      printf '"%s"%s\n' "$(printf '%c' $((65 + i)))" "$([ $i -lt $((rows - 1)) ] && echo ,)"
    done
    echo '};'
  } >"$file"
}
gradient "$work/custom/felt.xpm" 1E6B3A 0B3A1C 24
gradient "$work/custom/wood.xpm" C08A50 6B4423 24

# Colours are stored red in the lowest byte: a pale blue window, cream cells under a dark header.
cat >"$work/custom/QEM.INI" <<INI
[Options]
SoundEffects=0
StdProgBack=0
StdCardBack=0
StdPlScoreBack=0
StdScoreBack=0
StdCards=0
CardAnims=0

[Cards]
1=40
2=15
3=29
4=43
5=18
6=32
B=60

[Backs]
ProgBack=1
CardBack=2
PlScoreBack=2

[Colors]
ProgBack=15254943
ScoreBack1=14745599
ScoreBack2=8413232

[Files]
ProgBack=
CardBack=$work/custom/felt.xpm
PlScoreBack=$work/custom/wood.xpm

INI

shoot() {
  (cd "$work/$1" && xvfb-run -a -s "-screen 0 1280x800x24" "$tool" "$root/docs/main-window-$1.png")
  echo "wrote docs/main-window-$1.png"
}
shoot standard
shoot custom

# The tool with the given arguments under openbox, which frames and titles the windows as a
# desktop does, with no settings file.
framed() {
  (cd "$work/standard" && xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
    openbox --sm-disable >/dev/null 2>&1 & wm=$!
    sleep 1
    "$@"; rc=$?
    kill "$wm"; wait "$wm" 2>/dev/null
    exit "$rc"' framed "$tool" "$@")
}

# The whole screen in a scene, with no settings file: "bare" straight on the X server, "framed"
# under openbox.
screen() {
  local scene=$1 mode=$2 out="$root/docs/screen-$1-$2.png"
  if [ "$mode" = bare ]; then
    (cd "$work/standard" && xvfb-run -a -s "-screen 0 1280x800x24" "$tool" --screen "$scene" "$out")
  else
    framed --screen "$scene" "$out"
  fi
  echo "wrote docs/screen-$scene-$mode.png"
}
for mode in bare framed; do
  screen long-game "$mode"
  screen options "$mode"
done
screen card-back framed
screen new-game framed
screen house-rules framed
screen card-picker framed
screen hint framed
screen statistics framed
screen review framed
screen guide framed

# The long game, the review and the player's guide once in each language the program ships,
# framed, for the translators' pages.
for lang in de_DE fr_FR es_ES; do
  for scene in long-game review guide; do
    LANG="$lang.UTF-8" framed --screen "$scene" "$root/docs/screen-$scene-${lang%_*}.png"
    echo "wrote docs/screen-$scene-${lang%_*}.png"
  done
done

#!/usr/bin/env bash
# Fails when a C++ file includes one of the project's headers by its bare name: every include
# names its module from the top of the tree ("engine/TurnFlow.h"), so a reader sees where a header
# lives. The forms' generated headers (ui_*.h) are the build's, not the tree's.
# Fails too when a folder includes from one that is not below it in the README's chain of layers,
# e.g. "ui/..." outside ui/: a lower part reports facts and codes, the parts above it word them.
set -euo pipefail
cd "$(dirname "$0")/.."
bare=$(git ls-files '*.cpp' '*.h' | xargs grep -nE '^\s*#\s*include\s+"[^"/]+\.h"' |
  grep -vE '#\s*include\s+"ui_[A-Za-z0-9_]+\.h"' || true)
if [ -n "$bare" ]; then
  echo "Includes that do not name their module (write \"folder/Name.h\"):"
  echo "$bare"
  exit 1
fi

# The layers, each with the folders right below it (the README's chain); what lies below those
# lies below it too. A folder not named here (tools/, bench/, fuzz/, desktop/, tests/) stands above
# them all.
declare -A below=(
  [engine]=""
  [platform]=""
  [stats]="engine"
  [strategy]="stats"
  [savegame]="stats platform"
  [cards]="platform engine"
  [settings]="cards"
  [session]="strategy savegame settings"
  [ui]="session"
  # The logging categories, which every layer may use; they pass on the settings file's notes.
  [diagnostics]="platform"
)
# Every layer below `folder`, one a line.
layers_below() {
  local folder=$1 next
  for next in ${below[$folder]}; do
    echo "$next"
    layers_below "$next"
  done
}

# "folder:the folders it may include from" for each layer, one a line.
rules=$(for folder in "${!below[@]}"; do
  echo "$folder:$folder diagnostics $(layers_below "$folder" | sort -u | tr '\n' ' ')"
done)
upward=$(git ls-files '*.cpp' '*.h' | xargs grep -nE '^\s*#\s*include\s+"[^"]+/' |
  awk -v rules="$rules" '
    BEGIN {
      n = split(rules, lines, "\n")
      for (i = 1; i <= n; i++) {
        split(lines[i], parts, ":")
        allowed[parts[1]] = " " parts[2] " "
      }
    }
    {
      split($0, at, ":")
      file = at[1]
      split(file, path, "/")
      from = path[1]
      if (!(from in allowed)) next                # above every layer
      if (file ~ /^diagnostics\/tests\//) next    # the logging test goes through every part
      target = $0
      sub(/^[^"]*"/, "", target)
      sub(/\/.*/, "", target)
      # The helpers in tests/support/ serve every suite and the tools built with them.
      if (target == "tests" && file ~ /\/(tests|tools)\//) next
      if (index(allowed[from], " " target " ") == 0) print
    }' | sort)
if [ -n "$upward" ]; then
  echo "Includes from a folder that is not below this one (see the README's chain of layers):"
  echo "$upward"
  exit 1
fi
echo "Includes: every one names its module, and every folder includes only from those below it."

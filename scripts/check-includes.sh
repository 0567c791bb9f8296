#!/usr/bin/env bash
# Fails when a C++ file includes one of the project's headers by its bare name: every include
# names its module from the top of the tree ("engine/TurnFlow.h"), so a reader sees where a header
# lives. The forms' generated headers (ui_*.h) are the build's, not the tree's.
set -euo pipefail
cd "$(dirname "$0")/.."
bare=$(git ls-files '*.cpp' '*.h' | xargs grep -nE '^\s*#\s*include\s+"[^"/]+\.h"' |
  grep -vE '#\s*include\s+"ui_[A-Za-z0-9_]+\.h"' || true)
if [ -n "$bare" ]; then
  echo "Includes that do not name their module (write \"folder/Name.h\"):"
  echo "$bare"
  exit 1
fi
echo "Includes: every one names its module."

#!/usr/bin/env bash
# Builds Jorvalen and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset dev >/dev/null
cmake --build --preset dev --target jorvalen
exec build/dev/ui/jorvalen

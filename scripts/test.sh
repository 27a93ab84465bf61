#!/usr/bin/env bash
# Builds everything and runs every test, without a display.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen
cd "$root/build"
bash "$root/scripts/testpg.sh" ctest --output-on-failure --timeout 600 -j2

#!/usr/bin/env bash
# Builds the tool and starts it against its built-in module simulator.
# Pass --port /dev/ttyUSB0 (or any other option of the tool) to talk to a real module instead.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
if [ $# -eq 0 ]; then
  set -- --simulator
fi
exec "$root/build/src/app/vrn4750" "$@"

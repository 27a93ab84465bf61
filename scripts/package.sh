#!/usr/bin/env bash
# Builds the Debian package build/package/vrn4750_<version>_amd64.deb (installs what is
# missing and builds first, as setup.sh does), then shows what lintian says of it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
cd "$root/build"
cpack --config CPackConfig.cmake -B "$root/build/package"
deb=$(ls -t "$root"/build/package/vrn4750_*_amd64.deb | head -1)
echo "Package: $deb"
if command -v lintian >/dev/null; then
  lintian --fail-on error "$deb"
fi

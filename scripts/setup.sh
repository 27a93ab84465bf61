#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the tool need (only what is missing),
# then configures and builds into build/. Sourced by run.sh and test.sh.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-serialport-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  qt6-translations-l10n libgl-dev
  qt6-svg-dev      # "Save picture..." of the trends as SVG
  libqt6sql6-sqlite  # the archive of configurations and events (QSQLITE, src/history)
  libsqlite3-dev   # the archive leaves its write-ahead log open on closing (sqlite3_db_config)
  libqt6sql6-psql  # the archive on a PostgreSQL server (QPSQL)
  postgresql       # the throw-away server the archive tests run against (scripts/testpg.sh)
  fonts-noto-cjk   # Chinese on screen and in PDF output
  fonts-liberation # Times New Roman and Arial metrics for the printouts
  mbpoll           # an independent Modbus master the simulator is tested against
  clang libclang-rt-14-dev  # the fuzz targets (libFuzzer) of fuzz/
  libqpdf-dev      # rewrites the text maps of the PDFs the tool writes
  poppler-utils    # pdftotext: the tests read the text of those PDFs back
  ccache           # compiler cache: a rebuild compiles only what changed
  lld              # a faster linker for the many test programs (cmake/VrnOptions.cmake)
  dpkg-dev file    # the Debian package (scripts/package.sh): dpkg-shlibdeps finds its libraries
  lintian desktop-file-utils appstream bash-completion  # the package test checks with them
  man-db groff-base  # man --warnings and lexgrog read the manual pages (tests/package)
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# VRN_CMAKE_OPTIONS: extra configure options (the CI turns warnings into errors with it).
# The build compiles through ccache by itself where it is installed (cmake/VrnCcache.cmake).
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${VRN_CMAKE_OPTIONS:-}
cmake --build "$root/build" -j"$(nproc)"

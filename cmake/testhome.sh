#!/usr/bin/env bash
# Runs one test program in a home of its own: HOME and every XDG folder point into a fresh
# empty folder that goes when the program ends, so no test reads or writes the user's own
# settings, data or cache, and no test sees what an earlier run left behind.
# testhome.sh PROGRAM [ARGUMENTS...]
set -u
root="$(mktemp -d "${TMPDIR:-/tmp}/vrn-test.XXXXXX")" || exit 1
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/home/.config" "$root/home/.local/share" "$root/home/.local/state" \
  "$root/home/.cache" "$root/runtime" "$root/tmp" || exit 1
# Qt refuses a runtime folder that others may enter.
chmod 0700 "$root/runtime"
export HOME="$root/home"
export XDG_CONFIG_HOME="$HOME/.config"
export XDG_DATA_HOME="$HOME/.local/share"
export XDG_STATE_HOME="$HOME/.local/state"
export XDG_CACHE_HOME="$HOME/.cache"
export XDG_RUNTIME_DIR="$root/runtime"
export TMPDIR="$root/tmp"
"$@"

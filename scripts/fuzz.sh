#!/usr/bin/env bash
# Runs one fuzz target for a while: scripts/fuzz.sh TARGET [SECONDS] (default 600).
# Needs the clang build: cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DVRN_FUZZ=ON
# New inputs go to build-fuzz/corpus/TARGET (the seeds in fuzz/corpus stay small); a crashing
# input is saved under fuzz/crashes/TARGET/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
target="$1"
seconds="${2:-600}"
cmake --build "$root/build-fuzz" --target "$target"
work="$root/build-fuzz/corpus/$target"
crashes="$root/fuzz/crashes/$target"
mkdir -p "$work" "$crashes"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0
"$root/build-fuzz/fuzz/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
  -artifact_prefix="$crashes/" -print_final_stats=1 "$work" "$root/fuzz/corpus/$target"

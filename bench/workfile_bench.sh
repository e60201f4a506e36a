#!/usr/bin/env bash
# listak on a large generated work file (100,000 statements, 250,000
# expressions, 3,000 symbols) beside `xxd FILE > OUT` on the same file.
# Prints the best elapsed time of three runs and the peak memory of each.
#   bench/workfile_bench.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/bench}
runs=3

command -v xxd >/dev/null || { echo "xxd is needed for the comparison" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "GNU time (/usr/bin/time) is needed" >&2; exit 1; }

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j4 --target iwfgen listak >/dev/null
iwfgen=$build/tests/workfile/iwfgen
listak=$build/tools/listak/listak

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$iwfgen" generate "$work/bench.iwf" --statements 100000 --symbols 3000 \
  --source "$work/bench.bas"
echo "work file: $(stat -c %s "$work/bench.iwf") bytes"

# measure LABEL OUTPUT COMMAND...: best time of $runs runs, peak memory
# of that run; the command's standard output goes to OUTPUT.
best_time=""
measure() {
  local label=$1 output=$2
  shift 2
  local best="" best_kb=""
  for _ in $(seq "$runs"); do
    /usr/bin/time -f "%e %M" -o "$work/time" "$@" > "$output"
    read -r secs kb < "$work/time"
    if [ -z "$best" ] || awk -v a="$secs" -v b="$best" 'BEGIN { exit !(a < b) }'; then
      best=$secs
      best_kb=$kb
    fi
  done
  printf '%-8s %6.2f s  %8d KB peak\n' "$label" "$best" "$best_kb"
  best_time=$best
}

export VELT_QUIET=yes
measure listak "$work/listak.console" "$listak" "$work/bench.iwf"
listak_time=$best_time
measure xxd "$work/bench.hex" xxd "$work/bench.iwf"
xxd_time=$best_time
echo "output: dump $(stat -c %s "$work/bench.dmp") bytes, hex $(stat -c %s "$work/bench.hex") bytes"

if awk -v a="$listak_time" -v b="$xxd_time" 'BEGIN { exit !(a < b) }'; then
  echo "listak is faster than xxd"
else
  echo "listak is NOT faster than xxd"
fi

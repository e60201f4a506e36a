#!/usr/bin/env bash
# Line copy through the file channels beside `cat` and `awk '{print}'` on the
# same 40 MB text file: reads it line by line on one channel and prints every
# line to another file channel. Prints MB/s for each (best of three runs).
#   bench/channels_bench.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/bench}
size_mb=40

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j4 --target channel_copy >/dev/null
copy=$(find "$build" -type f -name channel_copy -perm -u+x | head -n 1)
[ -x "$copy" ] || { echo "channel_copy was not built" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
input=$work/input.txt

# Listing-like lines of varying length with CR LF ends, so that every copy
# writes the same bytes it read.
awk -v limit=$((size_mb * 1024 * 1024)) 'BEGIN {
  srand(7); total = 0; n = 0
  while (total < limit) {
    n++
    width = int(rand() * 70)
    line = sprintf("+%6d\tmov\teax, dword ptr [ebp-%d]", n, n % 512)
    while (length(line) < width) line = line " ;pad"
    printf "%s\r\n", line
    total += length(line) + 2
  }
}' > "$input"
bytes=$(stat -c %s "$input")

now_ns() { date +%s%N; }

# Best wall time of three runs of "$@", in nanoseconds.
best_of_three() {
  local best=0 start end took
  for _ in 1 2 3; do
    start=$(now_ns)
    "$@"
    end=$(now_ns)
    took=$((end - start))
    if [ "$best" -eq 0 ] || [ "$took" -lt "$best" ]; then best=$took; fi
  done
  echo "$best"
}

run_cat() { cat "$input" > "$work/out_cat.txt"; }
run_awk() { awk '{print}' "$input" > "$work/out_awk.txt"; }
run_channels() { "$copy" "$input" "$work/out_channels.txt"; }

export VELT_QUIET=yes
t_cat=$(best_of_three run_cat)
t_awk=$(best_of_three run_awk)
t_channels=$(best_of_three run_channels)

cmp -s "$input" "$work/out_channels.txt" || { echo "channel copy differs from its input" >&2; exit 1; }

report() {
  awk -v name="$1" -v ns="$2" -v bytes="$bytes" \
    'BEGIN { printf "%-22s %8.1f MB/s  (%.3f s)\n", name, bytes / 1048576 / (ns / 1e9), ns / 1e9 }'
}
echo "line copy of $((bytes / 1048576)) MB, best of three runs"
report "cat F > O" "$t_cat"
report "awk '{print}' F > O" "$t_awk"
report "channels (LineInput)" "$t_channels"
if [ "$t_channels" -lt "$t_awk" ]; then
  echo "channels are faster than awk"
else
  echo "channels are NOT faster than awk"
fi

#!/usr/bin/env bash
# Times trimmo on a generated listing (40 MB by default, dense in rule
# windows) beside `awk '{print}' FILE > OUT` on the same file, and prints
# the wall time and peak memory of each; then trimmo's peak memory on a
# listing a quarter the size, to show it does not grow with the input.
#   bench/trimmo_bench.sh [build-dir] [megabytes]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/bench}
size_mb=${2:-40}

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j4 --target trimmo >/dev/null
trimmo=$(find "$build" -type f -name trimmo -perm -u+x | head -n 1)
[ -x "$trimmo" ] || { echo "trimmo was not built" >&2; exit 1; }
trimmo=$(realpath "$trimmo")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 bench/make_listing.py "$work/big.asd" "$size_mb"
python3 bench/make_listing.py "$work/small.asd" $(( (size_mb + 3) / 4 ))

# Wall seconds and peak resident kilobytes of "$@" (best time of three).
measure() {
  local best="" rss="" t r
  for _ in 1 2 3; do
    /usr/bin/time -f "%e %M" -o "$work/time.txt" "$@" >/dev/null 2>&1
    read -r t r < "$work/time.txt"
    if [ -z "$best" ] || awk -v a="$t" -v b="$best" 'BEGIN { exit !(a < b) }'; then best=$t; fi
    rss=$r
  done
  echo "$best $rss"
}

cd "$work"
export VELT_QUIET=yes
read -r t_trimmo m_trimmo < <(measure "$trimmo" big.asd)
read -r t_awk m_awk < <(measure sh -c "awk '{print}' big.asd > big.awk")
read -r t_small m_small < <(measure "$trimmo" small.asd)

printf 'input: %s bytes, %s lines, %s report lines\n' "$(stat -c %s big.asd)" \
  "$(wc -l < big.asd)" "$(grep -c '^- ' big.ase || true)"
printf '%-28s %8s s  %8s KB peak\n' "trimmo" "$t_trimmo" "$m_trimmo"
printf '%-28s %8s s  %8s KB peak\n' "awk '{print}'" "$t_awk" "$m_awk"
printf '%-28s %8s s  %8s KB peak\n' "trimmo, quarter input" "$t_small" "$m_small"
awk -v a="$t_trimmo" -v b="$t_awk" 'BEGIN { printf "trimmo / awk: %.2f (target at most 2)\n", (b > 0 ? a / b : 0) }'

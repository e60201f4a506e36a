#!/usr/bin/env bash
# Runs two trimmo binaries on the same random listings and on the bench's
# dense, ordinary and one-group listings, and reports every input on which
# their outputs, exit codes or console messages differ (the fatal report's
# addresses and registers aside): the check that a change to the engine left
# every rule's behaviour byte for byte as it was.
#   bench/compare_builds.sh OLD_TRIMMO NEW_TRIMMO [RANDOM_LISTINGS]
set -euo pipefail
old=$(realpath "$1")
new=$(realpath "$2")
count=${3:-300}
here=$(realpath "$(dirname "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
export VELT_QUIET=yes

# compare NAME: a.asd and b.asd hold the same listing
compare() {
  local ra=0 rb=0
  "$old" a.asd > a.out 2>&1 || ra=$?
  "$new" b.asd > b.out 2>&1 || rb=$?
  console() { grep -a -v 'at 0\|=\|Completed\|From ' "$1" | sed "s/$2\.asd//"; }
  if [ "$ra" != "$rb" ] || ! cmp -s a.ase b.ase || ! cmp -s <(console a.out a) <(console b.out b); then
    echo "differs: $1 (exit $ra and $rb)"
    differ=$((differ + 1))
  fi
  [ "$ra" = 0 ] || stopped=$((stopped + 1))
}

differ=0
stopped=0
for seed in $(seq 1 "$count"); do
  python3 "$here/random_listing.py" "$seed" > a.asd
  cp a.asd b.asd
  compare "random listing $seed"
done
for mode in --ordinary --dense --one-group; do
  python3 "$here/make_listing.py" a.asd 8 "$mode"
  cp a.asd b.asd
  compare "make_listing.py 8 $mode"
done
echo "$((count + 3)) listings, $stopped stopped by a rule's halt, $differ with different results"
[ "$differ" = 0 ]

#!/usr/bin/env bash
# The example work file: examples/hello.iwf must be what its description
# builds, and listak's dump of it must match examples/hello.expected.dmp
# (a difference is shown as a diff; with VELT_UPDATE_GOLDEN=1 the dump is
# written over the expected file instead).
#   check_example.sh IWFGEN LISTAK EXAMPLES_DIR
set -u
iwfgen=$1
listak=$2
examples=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail=0
"$iwfgen" "$examples/hello.iwt" "$work/built.iwf" || exit 1
if ! cmp "$examples/hello.iwf" "$work/built.iwf"; then
  echo "FAIL: examples/hello.iwf is not what examples/hello.iwt builds"
  fail=1
fi
cp "$examples/hello.iwf" "$work/hello.iwf"
(cd "$work" && VELT_QUIET=yes "$listak" hello.iwf > console.txt 2>&1 < /dev/null) || {
  echo "FAIL: listak ended with $?"
  cat "$work/console.txt"
  fail=1
}
if cmp -s "$examples/hello.expected.dmp" "$work/hello.dmp"; then
  :
elif [ -n "${VELT_UPDATE_GOLDEN:-}" ] && [ "${VELT_UPDATE_GOLDEN}" != 0 ] && [ -f "$work/hello.dmp" ]; then
  cp "$work/hello.dmp" "$examples/hello.expected.dmp"
  echo "updated $examples/hello.expected.dmp"
else
  echo "FAIL: the dump differs from examples/hello.expected.dmp:"
  diff -u --label expected --label produced "$examples/hello.expected.dmp" "$work/hello.dmp" | head -200
  fail=1
fi
exit "$fail"

#!/usr/bin/env bash
# A work file that is a Windows device: listak or shapix asked for NAME
# opens NAME.iwf, which names the device NAME whatever the extension. It
# must be refused before it is read, with the console line and the STOP
# report, and no output may be made.
#   run_device_case.sh LAUNCHER DEVICE OUTPUT_EXT
set -u
program=$1 device=$2 ext=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
: > src.bas
VELT_QUIET=yes timeout 60 "$program" "$device" > console.txt 2>&1 < /dev/null
code=$?
fail=0
[ "$code" = 1 ] || { echo "FAIL: exit code $code, expected 1"; fail=1; }
console=$(tr -d '\r' < console.txt)
for want in "Work file $device.iwf is not a regular file" "STOP Statement"; do
  [[ "$console" == *"$want"* ]] || { echo "FAIL: the console output lacks: $want"; fail=1; }
done
for made in "$device.$ext" "$device.$ext.partial"; do
  [ ! -e "$made" ] || { echo "FAIL: $made was made"; fail=1; }
done
if [ "$fail" != 0 ]; then
  echo "--- console:"
  head -40 console.txt
fi
exit "$fail"

#!/usr/bin/env bash
# Runs one shapix golden case through program launchers, with the checks
# of the golden harness: cases/NAME.iwt is built into NAME.iwf in a scratch
# directory, NAME.bas (if any) is copied in as src.bas, shapix runs there on
# NAME (quiet switch on), and beside the description
#   NAME.fmt      the exact expected listing (of a failed run: the partial
#                 file); when absent, no listing may be made
#   NAME.exit     the expected exit code (default 0)
#   NAME.console  a text that must appear in what shapix printed
#   run_shapix_case.sh IWFGEN SHAPIX CASE.iwt
set -u
iwfgen=$1
shapix=$2
desc=$3
dir=$(dirname "$desc")
name=$(basename "$desc" .iwt)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/golden_checks.sh"

if ! (cd "$work" && "$iwfgen" "$desc" "$name.iwf" > /dev/null 2>&1); then
  echo "FAIL: iwfgen could not build $desc"
  exit 1
fi
[ -f "$dir/$name.bas" ] && cp "$dir/$name.bas" "$work/src.bas"
(cd "$work" && VELT_QUIET=yes "$shapix" "$name" > console.txt 2>&1 < /dev/null)
check_run $? "$dir/$name" "$work" "$name" fmt

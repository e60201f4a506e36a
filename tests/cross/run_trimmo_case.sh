#!/usr/bin/env bash
# Runs one trimmo golden case through a program launcher, with the checks
# of the golden harness: golden/FAMILY/NAME.asd is copied into a scratch
# directory, trimmo runs there on NAME.asd (quiet switch on), and beside
# the listing
#   NAME.ase      the exact expected output (of a failed run: the partial file)
#   NAME.exit     the expected exit code (default 0)
#   NAME.console  a text that must appear in what trimmo printed
#   run_trimmo_case.sh TRIMMO CASE.asd
set -u
trimmo=$1
asd=$2
dir=$(dirname "$asd")
name=$(basename "$asd" .asd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/golden_checks.sh"

cp "$asd" "$work/$name.asd"
(cd "$work" && VELT_QUIET=yes "$trimmo" "$name.asd" > console.txt 2>&1 < /dev/null)
check_run $? "$dir/$name" "$work" "$name" ase

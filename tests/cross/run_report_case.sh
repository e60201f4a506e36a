#!/usr/bin/env bash
# The fatal report of the cross build: listak asked to write its dump where
# a directory stands fails to create it. The report must keep its layout
# line by line, carry the system's own error value, and its "at" address,
# taken relative to the module's load address, must lie inside the routine
# that raised the failed open (looked up in the program's symbol table).
#   run_report_case.sh LISTAK_LAUNCHER LISTAK_EXE IWFGEN_LAUNCHER EXAMPLES NM
set -u
listak=$1 exe=$2 iwfgen=$3 examples=$4 nm=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
"$iwfgen" "$examples/hello.iwt" hello.iwf > /dev/null 2>&1 || { echo "FAIL: iwfgen"; exit 1; }
mkdir hello.dmp
VELT_QUIET=yes "$listak" hello > console.txt 2>&1 < /dev/null
code=$?
fail=0
[ "$code" != 0 ] || { echo "FAIL: exit code 0"; fail=1; }
report=$(tr -d '\r' < console.txt | sed -n '/^System API/,$p')
expect_line() {
  if ! grep -qE "$1" <<< "$report"; then echo "FAIL: no line like: $1"; fail=1; fi
}
expect_line '^System API CreateFileA Error 0x[0-9A-F]{8} Occurred$'
expect_line '^   at [0-9A-F]{8}$'
expect_line '^Registers:$'
expect_line '^ EAX=[0-9A-F]{8} EBX=[0-9A-F]{8} ECX=[0-9A-F]{8} EDX=[0-9A-F]{8}$'
expect_line '^ ESP=[0-9A-F]{8} EBP=[0-9A-F]{8} ESI=[0-9A-F]{8} EDI=[0-9A-F]{8}$'
expect_line '^ DS=[0-9A-F]{4} ES=[0-9A-F]{4} FS=[0-9A-F]{4} GS=[0-9A-F]{4} SS=[0-9A-F]{4} CS=[0-9A-F]{4} IP=[0-9A-F]{8} FL=[0-9A-F]{8}$'
expect_line '^Backtrace:$'
expect_line '^ From      [0-9A-F]{8}$'
# The system's own value: a directory refuses CreateFileA with access
# denied (5), not the C library's EISDIR.
expect_line 'Error 0x00000005 Occurred'

at=$(grep -oE '^   at [0-9A-F]{8}' <<< "$report" | awk '{print $2}')
if [ -n "$at" ] && command -v "$nm" > /dev/null; then
  base=$("${nm%nm}objdump" -p "$exe" 2>/dev/null | awk '/ImageBase/ {print $2}')
  [ -n "$base" ] || base=140000000
  target=$(( 0x$base + 0x$at ))
  routine=$("$nm" -C "$exe" | awk '$2 ~ /^[tT]$/' | sort |
            while read -r address _ name; do
              (( 0x$address <= target )) && last=$name || { echo "$last"; break; }
            done)
  if [[ "$routine" != *RaiseOpenFailure* ]]; then
    echo "FAIL: the report's address $at lies in ${routine:-nothing known}, not in RaiseOpenFailure"
    fail=1
  fi
fi
[ "$fail" = 0 ] || { echo "--- console:"; cat console.txt; }
exit "$fail"

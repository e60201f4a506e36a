#!/usr/bin/env bash
# Runs one listak golden case through program launchers (for a cross
# build, whose programs run under an emulator).
#
#   run_listak_case.sh IWFGEN LISTAK CASE.iwt
#
# Builds CASE.iwf from its description in a scratch directory, runs listak
# there (quiet, so no banners) and checks, beside the description:
#   CASE.dmp      the exact expected dump; when absent, no dump may be made
#   CASE.exit     the expected exit code (default 0)
#   CASE.console  lines that must each appear in what listak printed
#   CASE.args     the command-line argument to use in place of CASE.iwf
#                 ("-" for no argument at all)
#   CASE.setup    shell commands run in the scratch directory before listak
#                 (links, renames)
#   CASE.after    shell commands run there afterwards; they must succeed
#
# A differing dump is shown as a diff (line ends shown as they are). With
# VELT_UPDATE_GOLDEN=1 the produced dump is written over CASE.dmp (or
# becomes it, for a new case that should succeed).
set -u
iwfgen=$1
listak=$2
desc=$3
dir=$(dirname "$desc")
name=$(basename "$desc" .iwt)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! "$iwfgen" "$desc" "$work/$name.iwf"; then
  echo "FAIL: iwfgen could not build $desc"
  exit 1
fi

if [ -f "$dir/$name.setup" ] && ! (cd "$work" && bash "$dir/$name.setup"); then
  echo "FAIL: $name.setup failed"
  exit 1
fi

args=("$name.iwf")
if [ -f "$dir/$name.args" ]; then
  read -r line < "$dir/$name.args"
  if [ "$line" = "-" ]; then args=(); else args=("$line"); fi
fi
expected_exit=0
[ -f "$dir/$name.exit" ] && expected_exit=$(tr -d ' \r\n' < "$dir/$name.exit")

(cd "$work" && VELT_QUIET=yes "$listak" "${args[@]}" > console.txt 2>&1 < /dev/null)
code=$?

fail=0
if [ "$code" != "$expected_exit" ]; then
  echo "FAIL: exit code $code, expected $expected_exit"
  fail=1
fi
if [ -f "$dir/$name.console" ]; then
  while IFS= read -r want || [ -n "$want" ]; do
    [ -z "$want" ] && continue
    if ! grep -qF -- "$want" "$work/console.txt"; then
      echo "FAIL: the console output lacks: $want"
      fail=1
    fi
  done < "$dir/$name.console"
fi
# A failed run leaves what it wrote as a partial file, never as the dump.
written="$work/$name.dmp"
if [ "$code" != 0 ]; then
  written="$work/$name.dmp.partial"
  if [ -f "$work/$name.dmp" ] && [ ! -L "$work/$name.dmp" ]; then
    echo "FAIL: a failed run left a dump"
    fail=1
  fi
fi
update=0
case "${VELT_UPDATE_GOLDEN:-0}" in 0|"") ;; *) update=1 ;; esac
if [ -f "$dir/$name.dmp" ] || { [ "$update" = 1 ] && [ "$expected_exit" = 0 ]; }; then
  if [ ! -f "$written" ]; then
    echo "FAIL: no dump was written"
    fail=1
  elif ! cmp -s "$dir/$name.dmp" "$written"; then
    if [ "$update" = 1 ]; then
      cp "$written" "$dir/$name.dmp"
      echo "updated $dir/$name.dmp"
    else
      echo "FAIL: the dump differs from $name.dmp:"
      diff -u --label expected --label produced "$dir/$name.dmp" "$written" | head -200
      fail=1
    fi
  fi
elif [ -e "$work/$name.dmp" ] && [ ! -L "$work/$name.dmp" ]; then
  echo "FAIL: a dump was written, none expected"
  fail=1
fi
if [ -f "$dir/$name.after" ] && ! (cd "$work" && bash "$dir/$name.after"); then
  echo "FAIL: the checks of $name.after failed"
  fail=1
fi
if [ "$fail" != 0 ]; then
  echo "--- console:"
  head -40 "$work/console.txt"
fi
exit "$fail"

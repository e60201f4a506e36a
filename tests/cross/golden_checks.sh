# The checks shared by the golden case runners.
#   check_run CODE EXPECTED_BASE WORK NAME EXT
# CODE is the program's exit code; EXPECTED_BASE.EXT, .exit and .console
# are the expectations; WORK/console.txt holds what the program printed.
# Exits with 0 when every check holds.
check_run() {
  local code=$1 expected=$2 work=$3 name=$4 ext=$5
  local fail=0 expected_exit=0
  [ -f "$expected.exit" ] && expected_exit=$(tr -d ' \r\n' < "$expected.exit")
  if [ "$code" != "$expected_exit" ]; then
    echo "FAIL: exit code $code, expected $expected_exit"
    fail=1
  fi
  if [ -f "$expected.console" ]; then
    local want console
    want=$(cat "$expected.console")
    while [[ "$want" == *[$'\r\n'] ]]; do want=${want%?}; done
    console=$(cat "$work/console.txt")
    if [[ "$console" != *"$want"* ]]; then
      echo "FAIL: the console output lacks: $want"
      fail=1
    fi
  fi
  # A failed run leaves what it wrote as a partial file, never as the output.
  local written="$work/$name.$ext"
  if [ "$code" != 0 ]; then
    written="$work/$name.$ext.partial"
    if [ -e "$work/$name.$ext" ]; then
      echo "FAIL: a failed run left $name.$ext"
      fail=1
    fi
  fi
  if [ -f "$expected.$ext" ]; then
    if [ ! -f "$written" ]; then
      echo "FAIL: no $(basename "$written") was written"
      fail=1
    elif ! cmp -s "$expected.$ext" "$written"; then
      echo "FAIL: the output differs from $name.$ext:"
      diff -u --label expected --label produced "$expected.$ext" "$written" | head -200
      fail=1
    fi
  elif [ "$ext" = fmt ] && [ -e "$work/$name.$ext" ]; then
    echo "FAIL: $name.$ext was written, none expected"
    fail=1
  fi
  if [ "$fail" != 0 ]; then
    echo "--- console:"
    head -40 "$work/console.txt"
  fi
  exit "$fail"
}

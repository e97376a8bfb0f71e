#!/usr/bin/env bash
# Standard output a pipe whose reader is gone, as with `| head -1`: the next
# write fails like any other, with the runtime failure report and status 255,
# and the run writes no file.
#   pipe.sh PROGRAM
set -u
prog=$(realpath "$1")
case_dir=$(cd "$(dirname "$0")" && pwd)/cases/summary-three-pairs
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
cp -R "$case_dir/files/." .
before=$(ls -A)

# The answers are held back until head has taken its line and the pipe has
# no reader left, so that the program meets the closed pipe at its next write.
mkfifo go
(read -r _ < go; cat "$case_dir/input") | "$prog" 2> err | { head -1 > first; exec 0<&-; echo > go; }
status=${PIPESTATUS[1]}

fails=0
[ "$status" = 255 ] || { echo "--- exit status $status, expected 255"; fails=1; }
printf '? System Error:\n? Broken pipe\n? WRITE(UNIT=*,...\n' | cmp -s - err ||
  { echo "--- standard error:"; head -5 err; fails=1; }
[ "$(cat first)" = "" ] || { echo "--- head saw: $(cat first)"; fails=1; }
rm -f go err first
[ "$(ls -A)" = "$before" ] || { echo "--- files: $(ls -A | tr '\n' ' ')"; fails=1; }
exit $fails

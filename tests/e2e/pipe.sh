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

# A batch run with pairs on several threads, its first line taken and the
# pipe closed before the second: the same report and status, and every
# file whole (no temporary file of a pair under way is left).
for i in 1 2 3 4 5 6; do
  cp a.rwl "p$i.rwl"
  cp a.pth "p$i.pth"
done
"$prog" --pith --format '(i3)' --jobs 4 p1.rwl p1.pth p2.rwl p2.pth p3.rwl p3.pth p4.rwl p4.pth \
  p5.rwl p5.pth p6.rwl p6.pth 2> all | { exec 0<&-; }
status=${PIPESTATUS[0]}
# The pith estimates are more than the rings: the warnings say so first.
grep -v '^lorvak: warning: ' all > err
rm -f all
[ "$status" = 255 ] || { echo "--- batch: exit status $status, expected 255"; fails=1; }
printf '? System Error:\n? Broken pipe\n? WRITE(UNIT=*,...\n' | cmp -s - err ||
  { echo "--- batch: standard error:"; head -5 err; fails=1; }
ls -A | grep -q 'tmp' && { echo "--- batch: files left: $(ls -A | grep tmp | tr '\n' ' ')"; fails=1; }
exit $fails

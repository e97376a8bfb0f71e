#!/usr/bin/env bash
# The directories a batch run makes for its files (--output-dir, --plots)
# are removed again when a signal ends the run before any file of theirs is
# complete, as after a stop; a directory that was there before stays. The
# run is held with its first pair's files under way: it waits on standard
# error, a pipe that is full, to show the pair's warning; the signal comes
# then, and the pipe is read once the signal has been taken.
#   signal-dirs.sh PROGRAM
set -u
prog=$(realpath "$1")
. "$(dirname "$0")/bigjob.sh"
scratch
set -m

# One series with a negative ring width: one warning.
printf 'A01     1901   100   -20   120   130   999\n' > a.rw
printf ' 2\n' > a.pi
mkdir kept

try() {  # signal, the output directory, what must be left of it
  local sig=$1 dir=$2 want=$3 status
  # Each try from the directory as it was, whatever an earlier one left.
  rm -rf out kept/new
  mkfifo err.pipe
  (exec 5< err.pipe; while [ ! -e go ]; do sleep 0.01; done; cat <&5 > err.all) &
  local reader=$!
  head -c 65536 /dev/zero > err.pipe
  "$prog" --pith --format '(i2)' --output-dir "$dir" a.rw a.pi > /dev/null 2> err.pipe &
  local pid=$!
  # Held once the pair's result is under way in the directory.
  for _ in $(seq 3000); do
    ls -A "$dir" 2> /dev/null | grep -q '^\.a_BAI\.tmp' && break
    sleep 0.005
  done
  kill -s "$sig" "$pid"
  # The pipe is read once the signal is taken (its temporaries gone): read
  # before, it would let the run go on to replace its files first.
  for _ in $(seq 3000); do
    ls -A "$dir" 2> /dev/null | grep -q '^\.a_BAI\.tmp' || break
    sleep 0.005
  done
  touch go
  wait "$pid"
  status=$?
  wait "$reader"
  local what="SIG$sig with --output-dir $dir"
  [ "$status" = $((128 + $(kill -l "$sig"))) ] || bad "$what: exit status $status"
  [ "$(tail -c +65537 err.all | tail -1)" = " Run interrupted by SIG$sig: no file was left half-written" ] ||
    bad "$what: standard error: $(tail -c +65537 err.all | tail -c 300)"
  local left
  left=$(find . -mindepth 1 -not -name 'err.*' -not -name go | sort | tr '\n' ' ')
  [ "$left" = "$want" ] || bad "$what: left $left, not $want"
  rm -f err.pipe err.all go
}

try INT out/sub/dir "./a.pi ./a.rw ./kept "
try TERM kept/new "./a.pi ./a.rw ./kept "
try HUP out "./a.pi ./a.rw ./kept "
[ "$fails" = 0 ] && echo "ok   the directories a signalled run made are gone, those before it stay"
exit "$fails"

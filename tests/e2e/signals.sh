#!/usr/bin/env bash
# A large job (50 pairs, some 330 MB of results) ended by SIGINT, SIGTERM and
# SIGHUP at several moments, over the files of an earlier run. Each time every
# file is either as it was or complete and new, never partial; the three
# summary files are replaced together; no temporary file is left; the run
# ends with 128 + the signal's number and one line on standard error. With
# JOBS, the same job as a batch run of pairs on that many threads.
#   signals.sh PROGRAM [JOBS]
set -u
prog=$(realpath "$1")
jobs=${2:-}
. "$(dirname "$0")/bigjob.sh"
. "$(dirname "$0")/settings.sh"
build_settings "$prog"
# Fewer pairs when the build holds fewer, the moments scaled with them.
pairs=50
[ "$MAX_FILES" -lt "$pairs" ] && pairs=$MAX_FILES
scratch
# Job control: a run in the background gets SIGINT as from a terminal,
# instead of starting with it ignored.
set -m

outputs=$(job_outputs "$pairs")
job_answers "$pairs" 1 > answers.in

# The complete new files, from a run in a directory of its own; the earlier
# files, from other ring widths, kept as hard links in old/ so that each try
# starts from them (a rename leaves the link in old/ as it was).
job . "$pairs" 0
job new "$pairs" 0
job old "$pairs" 3
inputs_sum=$(cat r01.rw p01.pi rw.lst pi.lst | md5sum)
(cd new && "$prog" < ../answers.in > /dev/null) || { echo "--- the full run failed"; exit 1; }
(cd old && "$prog" < ../answers.in > /dev/null && rm -f ./*.rw ./*.pi ./*.lst) ||
  { echo "--- the earlier run failed"; exit 1; }
old_and_new "$outputs"
expected_names=$( (ls -A; echo) | sort)

try() {  # signal, the pair at whose result it comes
  local sig=$1 pair=$2
  for f in $outputs; do ln -f "old/$f" "$f"; done
  if [ -n "$jobs" ]; then
    "$prog" --pith --format '(i2)' --jobs "$jobs" --lists rw.lst pi.lst > run.out 2> run.err &
  else
    "$prog" < answers.in > run.out 2> run.err &
  fi
  local pid=$!
  reached "$pid" "$pair"
  local delay="pair $pair"
  kill -s "$sig" "$pid" 2>/dev/null
  wait "$pid"
  local status=$?
  local num
  num=$(kill -l "$sig")
  local what="SIG$sig at ${delay}"
  if [ "$status" = 0 ]; then
    [ -s run.err ] && bad "$what: standard error after a normal end"
  else
    interrupted=$((interrupted + 1))
    [ "$status" = $((128 + num)) ] || bad "$what: exit status $status"
    [ "$(cat run.err)" = " Run interrupted by SIG$sig: no file was left half-written" ] ||
      bad "$what: standard error: $(head -c 300 run.err)"
  fi
  local replaced=0 summaries=""
  for f in $outputs; do
    local s
    s=$(md5sum < "$f")
    if [ "$s" = "${new_sum[$f]}" ]; then
      replaced=$((replaced + 1))
      case $f in *.out) summaries="${summaries}n" ;; esac
    elif [ "$s" = "${old_sum[$f]}" ]; then
      [ "$status" = 0 ] && bad "$what: $f not replaced by a run that ended normally"
      case $f in *.out) summaries="${summaries}o" ;; esac
    else
      bad "$what: $f is neither the earlier file nor the new one"
    fi
  done
  case $summaries in nnn | ooo) ;; *) bad "$what: the summary files were not replaced together ($summaries)" ;; esac
  rm -f run.out run.err
  local names
  names=$( (ls -A; echo) | sort)
  [ "$names" = "$expected_names" ] || bad "$what: files left: $(comm -13 <(echo "$expected_names") <(echo "$names") | tr '\n' ' ')"
  echo "SIG$sig at $delay: status $status, $replaced of $((pairs + 3)) files new"
}

# The moments are pairs of the run, not times, so that a machine under
# load interrupts as many runs as an idle one.
interrupted=0
sigs=(INT TERM HUP INT TERM INT TERM)
n=0
for pair in 1 5 12 20 30 38 45; do
  pair=$(((pair * pairs + 49) / 50))
  try "${sigs[$n]}" "$pair"
  n=$((n + 1))
done
[ "$interrupted" -ge 5 ] || bad "only $interrupted of 7 runs were interrupted"

[ -n "$jobs" ] && exit $fails

# At a prompt, waiting for an answer that does not come: the input is a pipe
# held open here.
for f in $outputs; do ln -f "old/$f" "$f"; done
mkfifo answers
"$prog" < answers > run.out 2> run.err &
pid=$!
exec 3> answers
until_prompted run.out
kill -s TERM "$pid"
wait "$pid"
status=$?
exec 3>&-
[ "$status" = 143 ] || bad "SIGTERM at the pause: exit status $status"
[ "$(cat run.err)" = " Run interrupted by SIGTERM: no file was left half-written" ] ||
  bad "SIGTERM at the pause: standard error: $(cat run.err)"
for f in $outputs; do cmp -s "$f" "old/$f" || bad "SIGTERM at the pause: $f changed"; done
rm -f run.out run.err answers

[ "$(cat r01.rw p01.pi rw.lst pi.lst | md5sum)" = "$inputs_sum" ] || bad "an input changed"
exit $fails

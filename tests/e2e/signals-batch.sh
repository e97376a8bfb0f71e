#!/usr/bin/env bash
# A batch run with --csv --jobs 8 over the files of an earlier run, ended by
# SIGINT, SIGTERM and SIGHUP at many moments, with standard error a file and
# a pipe read slowly (full when the run begins, so that every line the run
# writes there waits for the reader). After every run: no temporary file;
# each pair's result and CSV file both the earlier ones or both the new,
# complete ones; the summary files and means.csv all earlier or all new; the
# status 128 + the signal's number with the one line last on standard error,
# or 0 after a run that ended first. Every pair warns, so that the thread
# that shows the pairs waits on standard error while the others write.
#   signals-batch.sh PROGRAM
set -u
prog=$(realpath "$1")
. "$(dirname "$0")/bigjob.sh"
scratch
# Job control: a run in the background gets SIGINT as from a terminal,
# instead of starting with it ignored.
set -m

pairs=24
job_of() {  # dir, shift: every pair with a negative ring width (a warning)
  job "$1" "$pairs" "$2" 30 600
  sed -i '1s/^\(S001      11\)....../\1   -50/' "$1/r01.rw"
  for i in $(seq -w 2 "$pairs"); do ln -f "$1/r01.rw" "$1/r$i.rw"; done
}
# In the background as itself (exec), not as a shell running it.
run_job() { exec "$prog" --pith --format '(i2)' --csv --jobs 8 --lists rw.lst pi.lst; }

summaries="BAm2.out BAIcm2.out RRWmm.out means.csv"
outputs=$summaries
for i in $(seq -w 1 "$pairs"); do outputs="$outputs r${i}_BAI r${i}_BAI.csv r${i}_BAI_wide.csv"; done

job_of . 0
job_of new 0
job_of old 3
inputs_sum=$(cat r01.rw p01.pi rw.lst pi.lst | md5sum)
(cd new && run_job > /dev/null 2> ../warnings) || { echo "--- the full run failed"; exit 1; }
(cd old && run_job > /dev/null 2>&1 && rm -f ./*.rw ./*.pi ./*.lst) ||
  { echo "--- the earlier run failed"; exit 1; }
[ "$(grep -c 'negative ring width' warnings)" = "$pairs" ] || { echo "--- the warnings:"; head -3 warnings; exit 1; }
old_and_new "$outputs"
expected_names=$( (ls -A; echo) | sort)

# o, n or x (neither) for each output.
state() {
  local s
  s=$(md5sum < "$1")
  if [ "$s" = "${new_sum[$1]}" ]; then echo n
  elif [ "$s" = "${old_sum[$1]}" ]; then echo o
  else echo x
  fi
}

room=16  # what the slow pipe has room for when the run begins: less than one line
try() {  # signal, pair, slow (1: standard error the slow pipe)
  local sig=$1 pair=$2 slow=$3 pid reader status
  for f in $outputs; do ln -f "old/$f" "$f"; done
  if [ "$slow" = 1 ]; then
    mkfifo err.pipe
    (exec 5< err.pipe; sleep 0.4; cat <&5 > err.all) &
    reader=$!
    head -c $((65536 - room)) /dev/zero > err.pipe
    run_job > /dev/null 2> err.pipe &
  else
    run_job > /dev/null 2> run.err &
  fi
  pid=$!
  reached "$pid" "$pair"
  kill -s "$sig" "$pid" 2> /dev/null
  wait "$pid"
  status=$?
  if [ "$slow" = 1 ]; then
    wait "$reader"
    tail -c +$((65536 - room + 1)) err.all > run.err
    rm -f err.pipe err.all
  fi
  local what="SIG$sig at pair $pair${slow/1/, standard error slow}"
  what=${what%, 0}
  what=${what/pair ${pair}0/pair $pair}
  if [ "$status" = 0 ]; then
    cmp -s run.err warnings || bad "$what: standard error after a normal end: $(head -c 300 run.err)"
  else
    interrupted=$((interrupted + 1))
    [ "$status" = $((128 + $(kill -l "$sig"))) ] || bad "$what: exit status $status"
    [ "$(tail -1 run.err)" = " Run interrupted by SIG$sig: no file was left half-written" ] ||
      bad "$what: standard error: $(tail -c 300 run.err)"
  fi
  local new=0 f s c group=""
  for i in $(seq -w 1 "$pairs"); do
    s=$(state "r${i}_BAI")
    c=$(state "r${i}_BAI.csv")$(state "r${i}_BAI_wide.csv")
    [ "$s$c" = ooo ] || [ "$s$c" = nnn ] || bad "$what: pair $i's result and CSV files: $s$c (o earlier, n new, x neither)"
    [ "$s" = n ] && new=$((new + 1))
    [ "$status" = 0 ] && [ "$s" != n ] && bad "$what: pair $i not replaced by a run that ended normally"
  done
  for f in $summaries; do group="$group$(state "$f")"; done
  case $group in nnnn) ;; oooo) [ "$status" = 0 ] && bad "$what: no summary files after a normal end" ;;
    *) bad "$what: the summary group was not replaced together ($group)" ;; esac
  rm -f run.err
  local names
  names=$( (ls -A; echo) | sort)
  [ "$names" = "$expected_names" ] || bad "$what: files left: $(comm -13 <(echo "$expected_names") <(echo "$names") | tr '\n' ' ')"
  echo "$what: status $status, $new of $pairs pairs new, summary group $group"
}

# The moments are pairs of the run, not times, so that a machine under load
# interrupts as many runs as an idle one; with the slow pipe, the pairs after
# the first wait for standard error while their files are under way.
interrupted=0
sigs=(INT TERM HUP)
n=0
for slow in 0 1; do
  for pair in 1 2 3 5 8 9 12 16 20 24; do
    try "${sigs[$((n % 3))]}" "$pair" "$slow"
    n=$((n + 1))
  done
done
[ "$interrupted" -ge 14 ] || bad "only $interrupted of $n runs were interrupted"
[ "$(cat r01.rw p01.pi rw.lst pi.lst | md5sum)" = "$inputs_sum" ] || bad "an input changed"
exit $fails

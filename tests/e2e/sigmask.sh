#!/usr/bin/env bash
# SIGINT, SIGTERM and SIGHUP blocked in every thread of a run but one, the
# thread that takes them: sampled from /proc/PID/task/*/status (SigBlk) all
# through a batch run with --jobs 4 and a Column dialogue run.
#   sigmask.sh PROGRAM
set -u
prog=$(realpath "$1")
. "$(dirname "$0")/bigjob.sh"
scratch

# SIGHUP, SIGINT and SIGTERM are signals 1, 2 and 15: bits 0, 1 and 14.
three=$((0x4003))

# One look at every thread of pid, while it runs: "T U" with T threads, U of them with
# the three unblocked; "bad" for a thread with only some of them blocked.
look() {
  local t=0 u=0 f m
  # A process on its way out loses its threads one by one: no sample then.
  awk '/^State:/ && $2 ~ /[ZX]/ { exit 1 }' /proc/"$1"/status 2> /dev/null || return
  for f in /proc/"$1"/task/*/status; do
    m=$(awk '/^State:/ && $2 ~ /[ZX]/ { exit } /^SigBlk:/ { print $2 }' "$f" 2> /dev/null)
    [ -n "$m" ] || continue
    t=$((t + 1))
    case $(((0x$m) & three)) in
      0) u=$((u + 1)) ;;
      "$three") ;;
      *) echo "bad $m"; return ;;
    esac
  done
  echo "$t $u"
}

# A sample that finds a fault is taken again a moment later: on its way out
# (exit_group) a process loses its threads one by one, the thread that takes
# the signals among them, while its first thread does not yet show it (seen
# under ThreadSanitizer, whose own thread stays to the end). The fault holds
# only if the process still runs and the second look finds the same.
still() {  # pid, sample
  sleep 0.05
  kill -0 "$1" 2> /dev/null && [ "$(look "$1")" = "$2" ]
}

# Samples until pid ends, from the moment its threads are up (its first
# thread starts them with the three blocked, the taking thread then unblocks
# them); each sample has the three unblocked in exactly one thread of
# several. Prints how many samples were taken, after any complaint.
sample() {  # pid, what
  local n=0 up=0 s
  while kill -0 "$1" 2> /dev/null; do
    s=$(look "$1")
    case $s in
      "" | "0 0") ;;
      # (Before the program has begun, the shell that starts it has masks of its own.)
      bad*) [ "$up" = 1 ] && still "$1" "$s" && bad "$2: a thread with only some of the three blocked (SigBlk ${s#bad })" ;;
      *)
        set -- "$1" "$2" $s
        if [ "$3" -ge 2 ] && [ "$4" = 1 ]; then
          up=1
          n=$((n + 1))
        elif [ "$3" = 1 ] && [ "$4" = 1 ]; then
          # The one thread left once the runtime has ended its others, on the
          # way out (or around a fork): it is the one that takes the signals.
          :
        elif [ "$up" = 1 ] && still "$1" "$s"; then
          bad "$2: $3 threads, $4 with the three unblocked"
        fi
        set -- "$1" "$2"
        ;;
    esac
    sleep 0.01
  done
  echo "$n"
}

job . 50 0
"$prog" --pith --format '(i2)' --csv --jobs 4 --lists rw.lst pi.lst > /dev/null 2> run.err &
pid=$!
n=$(sample "$pid" "--jobs 4")
wait "$pid" || bad "--jobs 4: exit status $?: $(head -3 run.err)"
echo "$n" | grep -q -- '---' && { echo "$n"; fails=1; }
[ "$(echo "$n" | tail -1)" -ge 5 ] || bad "--jobs 4: only $(echo "$n" | tail -1) samples"
samples=$(echo "$n" | tail -1)

# The dialogue: at its first prompt, then through a Column run.
job_answers 50 1 > answers.in
mkfifo answers
"$prog" < answers > /dev/null 2> run.err &
pid=$!
exec 3> answers
sleep 0.3
s=$(look "$pid")
set -- $s
[ "${1:-0}" -ge 2 ] && [ "${2:-}" = 1 ] || bad "dialogue at its prompt: $s"
n=$(sample "$pid" "dialogue" & cat answers.in >&3; exec 3>&-; wait)
wait "$pid" || bad "dialogue: exit status $?: $(head -3 run.err)"
echo "$n" | grep -q -- '---' && { echo "$n"; fails=1; }
[ "$(echo "$n" | tail -1)" -ge 5 ] || bad "dialogue: only $(echo "$n" | tail -1) samples"
samples="$samples and $(echo "$n" | tail -1)"
[ "$fails" = 0 ] && echo "ok   the three signals blocked in every thread but one ($samples samples)"
exit $fails

#!/usr/bin/env bash
# Two runs at once in one directory, one writing its results in the column
# layout and one in the decade layout: both end normally, every result is the
# complete file of one run or the other, the summary files are whole, and no
# temporary file is left.
#   two-runs.sh PROGRAM
set -u
prog=$(realpath "$1")
. "$(dirname "$0")/bigjob.sh"
scratch

pairs=20
job . "$pairs" 0
outputs=$(job_outputs "$pairs")
job_answers "$pairs" 1 > column.in
job_answers "$pairs" 2 > decade.in
# Each run's files, from a run alone.
for layout in column decade; do
  job "$layout" "$pairs" 0
  (cd "$layout" && "$prog" < "../$layout.in" > /dev/null) || { echo "--- the $layout run failed"; exit 1; }
done
before=$( (ls -A; echo) | sort)

"$prog" < column.in > column.out 2> column.err &
a=$!
"$prog" < decade.in > decade.out 2> decade.err &
b=$!
wait "$a" || bad "the column run ended with status $?"
wait "$b" || bad "the decade run ended with status $?"
for f in column.err decade.err; do [ -s "$f" ] && bad "$f: $(head -c 300 "$f")"; done
rm -f column.out decade.out column.err decade.err

from=""
for f in $outputs; do
  if cmp -s "$f" "column/$f"; then from="${from}c"
  elif cmp -s "$f" "decade/$f"; then from="${from}d"
  else bad "$f is the file of neither run"
  fi
done
echo "files of the column (c) and the decade (d) run: $from"
names=$( (ls -A; echo) | sort)
[ "$names" = "$(echo "$before" | cat - <(printf '%s\n' $outputs) | sort)" ] ||
  bad "files left: $(comm -13 <(echo "$before" | cat - <(printf '%s\n' $outputs) | sort) <(echo "$names") | tr '\n' ' ')"
exit $fails

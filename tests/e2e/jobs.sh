#!/usr/bin/env bash
# Pairs worked on at once (--jobs) change nothing anyone can see: the console
# lines, the warnings, every file and the exit status are those of a run of
# one pair after the other, for --jobs 1, 2 and 8; and a stop at a pair
# leaves no file of any later pair, and no temporary file.
# Usage: jobs.sh PROGRAM
set -u
prog=$1
fails=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Twelve pairs of a few series each; pair 4 has a negative ring width and pair
# 7 a blank offset line (warnings), pair 9 an offset file one line short (a stop).
make_job() {  # dir, broken (1: pair 9 stops the run)
  mkdir -p "$1"
  local k i y
  for k in $(seq 12); do
    : > "$1/p$k.rwl"
    : > "$1/p$k.pth"
    for i in 1 2 3; do
      y=$((1900 + i))
      w=$((100 + 7 * k + 13 * i))
      [ "$k" = 4 ] && [ "$i" = 2 ] && w=-50
      printf 'S%02d%d    %4d%6d%6d%6d%6d   999\n' "$k" "$i" "$y" "$w" $((w + 11)) $((w + 23)) $((w + 5)) >> "$1/p$k.rwl"
      if [ "$k" = 7 ] && [ "$i" = 3 ]; then echo >> "$1/p$k.pth"; else printf '%2d\n' "$i" >> "$1/p$k.pth"; fi
    done
    [ "$2" = 1 ] && [ "$k" = 9 ] && sed -i '$d' "$1/p$k.pth"
    echo "p$k.rwl" >> "$1/rw.lst"
    echo "p$k.pth" >> "$1/pth.lst"
  done
}

listing() { (cd "$1" && find . -type f ! -name '.*' -print0 | sort -z | xargs -0 md5sum; find . -name '.*tmp*'); }

for broken in 0 1; do
  for layout in column decade; do
    for jobs in 1 2 8; do
      d=$work/$broken-$layout-$jobs
      make_job "$d" "$broken"
      (cd "$d" && "$prog" --pith --format '(i2)' --layout "$layout" --csv --jobs "$jobs" \
         --lists rw.lst pth.lst > .out 2> .err; echo $? > .status)
      listing "$d" > "$d/.files"
    done
    for jobs in 2 8; do
      for f in .out .err .status .files; do
        if ! cmp -s "$work/$broken-$layout-1/$f" "$work/$broken-$layout-$jobs/$f"; then
          echo "FAIL broken=$broken $layout --jobs $jobs: $f differs from --jobs 1"
          diff "$work/$broken-$layout-1/$f" "$work/$broken-$layout-$jobs/$f" | head -5
          fails=1
        fi
      done
    done
  done
done

# The stop at pair 9: its line after the warnings of pairs 1 to 9, status 1,
# the result files of pairs 1 to 8 and none after, no summary files.
d=$work/1-column-8
[ "$(cat "$d/.status")" = 1 ] || { echo "FAIL the stop's status is $(cat "$d/.status")"; fails=1; }
tail -1 "$d/.err" | grep -q '^ File p9.pth: 2 values for the 3 series of p9.rwl$' \
  || { echo "FAIL the stop's line: $(tail -1 "$d/.err")"; fails=1; }
for k in $(seq 12); do
  if [ "$k" -lt 9 ]; then [ -f "$d/p${k}_BAI" ] || { echo "FAIL pair $k has no result"; fails=1; }
  else [ -e "$d/p${k}_BAI" ] || [ -e "$d/p${k}_BAI.csv" ] && { echo "FAIL pair $k left a file"; fails=1; }
  fi
done
ls -A "$d" | grep -q 'BAm2.out\|means.csv\|tmp' && { echo "FAIL summary or temporary files left"; fails=1; }
grep -c warning "$work/0-column-8/.err" | grep -qx 2 || { echo "FAIL the warnings:"; cat "$work/0-column-8/.err"; fails=1; }
[ "$fails" = 0 ] && echo "ok   --jobs 1, 2 and 8 alike; a stop keeps no later pair"
exit $fails

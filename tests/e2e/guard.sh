#!/usr/bin/env bash
# Runs whose outputs would replace one of their inputs, or two pairs that
# would write one result file: each must stop right after the dialogue with
# one line naming both files, status 1, every file as it was and nothing new.
# A pair listed twice is no clash. Usage: guard.sh PROGRAM
set -u
prog=$1
fails=0

# name | ring-width list lines | offset list lines | links (name=target) | status | stderr
cases=(
  "later pair's ring-width file|x.rwl;x_BAI|a.pi;a.pi||1| The run would write x_BAI (result file of pair 1) over x_BAI (ring-width file of pair 2): nothing is written"
  "later pair's offset file|x.rwl;a.rw|a.pi;x_BAI||1| The run would write x_BAI (result file of pair 1) over x_BAI (offset file of pair 2): nothing is written"
  "own offset file|a.rw|a_BAI||1| The run would write a_BAI (result file of pair 1) over a_BAI (offset file of pair 1): nothing is written"
  "summary file as ring-width file|BAm2.out|a.pi||1| The run would write BAm2.out (summary file) over BAm2.out (ring-width file of pair 1): nothing is written"
  "summary file as offset file|a.rw|RRWmm.out||1| The run would write RRWmm.out (summary file) over RRWmm.out (offset file of pair 1): nothing is written"
  "result name linked to an input|a.rw|a.pi|a_BAI=a.pi|1| The run would write a_BAI (result file of pair 1) over a.pi (offset file of pair 1): nothing is written"
  "list file as summary file|a.rw|a.pi|BAIcm2.out=rw.lst|1| The run would write BAIcm2.out (summary file) over rw.lst (ring-width list): nothing is written"
  "two extensions, one result|a.rwl;a.txt|a.pi;a.pi||1| Pairs 1 and 2 would both write the result file a_BAI (from a.rwl and a.txt): nothing is written"
  "two names cut at a blank|my a.rwl;my b.rwl|a.pi;a.pi||1| Pairs 1 and 2 would both write the result file my_BAI (from my a.rwl and my b.rwl): nothing is written"
  "a pair listed twice|a.rw;a.rw|a.pi;a.pi||0|"
)

series='A01     1901   100   120   999'
for c in "${cases[@]}"; do
  IFS='|' read -r name rws offs links want_status want_err <<< "$c"
  work=$(mktemp -d)
  (
    cd "$work" || exit 1
    IFS=';' read -r -a rw <<< "$rws"
    IFS=';' read -r -a off <<< "$offs"
    for f in "${rw[@]}"; do echo "$series" > "$f"; done
    for f in "${off[@]}"; do [ -e "$f" ] || printf ' 2\n' > "$f"; done
    printf '%s\n' "${rw[@]}" > rw.lst
    printf '%s\n' "${off[@]}" > off.lst
    for l in $links; do ln -sf "${l#*=}" "${l%%=*}"; done
    find . \( -type f -o -type l \) -print0 | sort -z | xargs -0 md5sum > ../.before-$$
    n=${#rw[@]}
    answers=$'\nt\nrw.lst\noff.lst\n1\n(i2)\n1\n'
    for ((i = 0; i < n; i++)); do answers+=$'\n'; done
    printf '%s' "$answers" | env -u DISPLAY "$prog" > .out 2> .err
    echo $? > .status
  )
  got_status=$(cat "$work/.status")
  got_err=$(cat "$work/.err")
  problem=""
  [ "$got_status" = "$want_status" ] || problem="status $got_status, expected $want_status"
  [ "$got_err" = "$want_err" ] || problem="$problem; stderr: $got_err"
  if [ "$want_status" = 1 ]; then
    after=$(cd "$work" && find . \( -type f -o -type l \) ! -name '.out' ! -name '.err' ! -name '.status' -print0 | sort -z | xargs -0 md5sum)
    [ "$after" = "$(cat "$work/../.before-$$")" ] || problem="$problem; files changed"
  fi
  rm -f "$work/../.before-$$"
  rm -rf "$work"
  if [ -n "$problem" ]; then echo "FAIL $name: $problem"; fails=1; else echo "ok   $name"; fi
done
# The same check in batch runs: arguments | files to create | status | stderr
batch_cases=(
  "--pith --format (i2) a.rw a_BAI|a.rw a_BAI|1| The run would write a_BAI (result file of pair 1) over a_BAI (offset file of pair 1): nothing is written"
  "--pith --format (i2) --output-dir out d1/a.rwl a.pi d2/a.rwl a.pi|d1/a.rwl d2/a.rwl a.pi|1| Pairs 1 and 2 would both write the result file out/a_BAI (from d1/a.rwl and d2/a.rwl): nothing is written"
)
for c in "${batch_cases[@]}"; do
  IFS='|' read -r args files want_status want_err <<< "$c"
  work=$(mktemp -d)
  (
    cd "$work" || exit 1
    for f in $files; do
      mkdir -p "$(dirname "$f")"
      case $f in *.pi) printf " 2\n" > "$f" ;; *) echo "$series" > "$f" ;; esac
    done
    find . -type f | sort | xargs md5sum > .before
    # shellcheck disable=SC2086
    "$prog" $args > .out 2> .err < /dev/null
    echo $? > .status
  )
  problem=""
  [ "$(cat "$work/.status")" = "$want_status" ] || problem="status $(cat "$work/.status")"
  [ "$(cat "$work/.err")" = "$want_err" ] || problem="$problem; stderr: $(cat "$work/.err")"
  after=$(cd "$work" && find . -type f ! -name '.*' | sort | xargs md5sum)
  [ "$after" = "$(grep -v ' ./\.' "$work/.before")" ] || problem="$problem; files changed"
  [ -e "$work/out" ] && problem="$problem; output directory made"
  rm -rf "$work"
  if [ -n "$problem" ]; then echo "FAIL batch $args: $problem"; fails=1; else echo "ok   batch $args"; fi
done
exit $fails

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
# The same checks in batch runs, and the numbers and lines a batch run
# refuses or warns of. Each case: arguments | files to create | links
# (name=target) | status | stderr (\n between lines). A file is created with
# the contents its name says after "<<" (from the table below), else a pith
# estimate of 2 for *.pi and the series A01 for any other name. Afterwards
# every file made beforehand is byte for byte as it was, no temporary file is
# left, and a run that does not end with 0 has made no file or directory.
declare -A contents=(
  [two]='A01     1901   100   120   999\nA02     1905   150   160   170   999\n'
  [nan]='   NaN\n'
  [inf]='  -Inf\n'
  [neg]='  -3.5\n'
  [one]='  20.0\n'
  [negdist]='  -5.0\n'
  [bakker0]='  5  10.0   0.0\n'
  [bakkerneg]='  5  -1.0  20.0\n'
  [bakkerids]='\n  5  10.0  -2.0 A01\n'
  [bark]='  20.0  NaN\n'
  [second]='  20.0\n   nan\n'
  [letter]='A01     1901   100   120   130   140   150   160   170   180   190\nA01     1910   100   1x0   120   130   140   150   160   170   180\nA01     1920   100   110   999\n'
  [letters]='A01     1905   100   120   130   140   150\nA01     1910   100   1x0   120   130   140   150   160   170   180\nA01     1920   100   1y0   120   130   140   150   160   170   180\nA01     1930   100   110   999\n'
  [empty]='Year,A01,B02\n1901,1.5,\n1902,1.6,\n'
  [bc]='Year,A01\n-1105,1.5\n-1104,1.5\n-1103,1.5\n'
  [pis]=' 2\n 3\n'
  [pineg]='-4\n'
  [bakkerpith]=' -3   5.0  20.0\n'
  [bad]=' x\n'
)
refused='under the READ format'
batch_cases=(
  "--pith --format (i2) a.rw a_BAI|a.rw a_BAI||1| The run would write a_BAI (result file of pair 1) over a_BAI (offset file of pair 1): nothing is written"
  "--pith --format (i2) --output-dir out d1/a.rwl a.pi d2/a.rwl a.pi|d1/a.rwl d2/a.rwl a.pi||1| Pairs 1 and 2 would both write the result file out/a_BAI (from d1/a.rwl and d2/a.rwl): nothing is written"
  # means.csv and NAME_BAI.csv are outputs like any other.
  "--pith --format (i2) --csv means.csv a.pi|means.csv a.pi||1| The run would write means.csv (CSV file) over means.csv (ring-width file of pair 1): nothing is written"
  "--pith --format (i2) --csv --output-dir out a.rw out/means.csv|a.rw<<two out/means.csv<<pis||1| The run would write out/means.csv (CSV file) over out/means.csv (offset file of pair 1): nothing is written"
  "--pith --format (i2) --csv a.rw a.pi|a.rw a.pi|a_BAI.csv=a.pi|1| The run would write a_BAI.csv (CSV file of pair 1) over a.pi (offset file of pair 1): nothing is written"
  "--pith --format (i2) --csv a.rw a.pi|a.rw a.pi|a_BAI.csv=BAm2.out|1| The run would write a_BAI.csv (CSV file of pair 1) and BAm2.out (summary file) into one file: nothing is written"
  # Plot files: the means plot by its name, a series plot once the identifiers are read.
  "--pith --format (i2) --plots p a.rw a.pi|a.rw a.pi p/keep|p/a_BAI_means.png=../a.rw|1| The run would write p/a_BAI_means.png (plot file of pair 1) over a.rw (ring-width file of pair 1): nothing is written"
  "--pith --format (i2) --plots p --plot-format svg a.rw a.pi|a.rw a.pi p/keep|p/a_BAI_A01.svg=../a.pi|1| The run would write p/a_BAI_A01.svg (plot file of pair 1) over a.pi (offset file of pair 1): nothing is written"
  "--pith --format (i2) --plots p x/a.rw a.pi y/a.rw a.pi|x/a.rw y/a.rw a.pi||1| Pairs 1 and 2 would both write the plot file p/a_BAI_means.png (from x/a.rw and y/a.rw): nothing is written"
  "--pith --format (i2) --plots p a.rw a.pi|a.rw a.pi p/keep|p/a_BAI_means.png=../a_BAI|1| The run would write a_BAI (result file of pair 1) and p/a_BAI_means.png (plot file of pair 1) into one file: nothing is written"
  "--pith --format (i2) --plots p --output-dir p a.rw a.pi a.rw a.pi|a.rw a.pi||0|"
  "--pith --format (i2) --plots p --quiet a.rw a.pi|a.rw a.pi p/a_BAI_means.png/keep||0|lorvak: warning: a.rw: 1 of its 3 plots not saved; the first: cannot create p/a_BAI_means.png (Is a directory)"
  "--pith --format (i2) --plots pf a.rw a.pi|a.rw a.pi pf||2|lorvak: --plots 'pf' is not a directory\nTry 'lorvak --help'."
  # A stop at pair 1 while later pairs are under way leaves no directory they made.
  "--pith --format (i2) --jobs 4 --output-dir out/sub a.rw b.pi b.rw a.pi c.rw a.pi d.rw a.pi|a.rw b.rw c.rw d.rw a.pi b.pi<<bad||1| File b.pi, value 1: Illegal character in numeric input $refused (i2)"
  # Offsets that cannot be right.
  "--diameter --format (f6.1) a.rw a.di|a.rw a.di<<nan||1| File a.di, line 1 (series 1, A01): the diameter is not a number"
  "--diameter --format (f6.1) a.rw a.di|a.rw a.di<<inf||1| File a.di, line 1 (series 1, A01): the diameter is infinite"
  "--diameter --format (f6.1) a.rw a.di|a.rw a.di<<neg||1| File a.di, line 1 (series 1, A01): the diameter is negative (-3.5 cm)"
  "--diameter --format (f6.1) a.rw a.di|a.rw<<two a.di<<second||1| File a.di, line 2 (series 2, A02): the diameter is not a number"
  "--diameter --bark --format (f6.1,f5.2) a.rw a.di|a.rw a.di<<bark||1| File a.di, line 1 (series 1, A01): the bark thickness is not a number"
  "--distance --format (f6.1) a.rw a.ds|a.rw a.ds<<negdist||1| File a.ds, line 1 (series 1, A01): the distance to the pith is negative (-5 mm)"
  "--bakker --format (i3,2f6.1) a.rw a.bk|a.rw a.bk<<bakker0||1| File a.bk, line 1 (series 1, A01): the diameter is 0 cm, and Bakker's method scales the core to it"
  "--bakker --format (i3,2f6.1) a.rw a.bk|a.rw a.bk<<bakkerneg||1| File a.bk, line 1 (series 1, A01): the distance to the pith is negative (-1 mm)"
  "--bakker --match-ids --format (i3,2f6.1) a.rw a.bk|a.rw a.bk<<bakkerids||1| File a.bk, line 2 (series 1, A01): the diameter is negative (-2 cm)"
  "--pith --format (i2) a.rw a.pi|a.rw a.pi<<pineg||1| File a.pi, line 1 (series 1, A01): the number of rings missing to the pith is negative (-4)"
  "--bakker --format (i3,2f6.1) a.rw a.bk|a.rw a.bk<<bakkerpith||1| File a.bk, line 1 (series 1, A01): the number of rings missing to the pith is negative (-3)"
  "--pith --format (i2) --jobs 2 a.rw a.pi b.rw b.pi|a.rw b.rw a.pi b.pi<<pineg||1| File b.pi, line 1 (series 1, A01): the number of rings missing to the pith is negative (-4)"
  # In a later pair: found before the first pair is written, on any number of threads.
  "--diameter --format (f6.1) a.rw a.di b.rw b.di|a.rw b.rw a.di<<neg b.di<<nan||1| File a.di, line 1 (series 1, A01): the diameter is negative (-3.5 cm)"
  "--diameter --format (f6.1) --csv a.rw a.di b.rw b.di c.rw b.di|a.rw<<two b.rw c.rw a.di<<second b.di<<nan||1| File a.di, line 2 (series 2, A02): the diameter is not a number"
  "--diameter --format (f6.1) --csv --jobs 4 a.rw a.di b.rw b.di c.rw c.di|a.rw b.rw c.rw a.di<<one b.di<<one c.di<<inf||1| File c.di, line 1 (series 1, A01): the diameter is infinite"
  "--distance --format (f6.1) --output-dir out a.rw a.ds b.rw b.ds|a.rw b.rw a.ds<<one b.ds<<negdist||1| File b.ds, line 1 (series 1, A01): the distance to the pith is negative (-5 mm)"
  # Years the decade layout's year columns cannot hold.
  "--pith --format (i2) --layout decade a.csv a.pi|a.csv<<bc a.pi||1| File a.csv (series 1, A01): its increments run from -1104 to -1103, and the decade layout's year columns hold -999 to 9999: use --layout column"
  # Lines and columns that are read on from, each warned of once.
  "--pith --format (i2) --quiet a.rw a.pi|a.rw<<letter a.pi||0|lorvak: warning: a.rw, series 1, A01: line 2 is no decade line: read as a title; the values after it are dated 10 years early"
  "--pith --format (i2) --quiet a.rw a.pi|a.rw<<letters a.pi||0|lorvak: warning: a.rw, series 1, A01: line 2 and 1 later lines are no decade lines: read as titles; the values after them are dated 10 to 20 years early"
  "--pith --format (i2) --quiet a.csv a.pi|a.csv<<empty a.pi<<pis||0|lorvak: warning: a.csv, series 2, B02: a series with no rings"
)
for c in "${batch_cases[@]}"; do
  IFS='|' read -r args files links want_status want_err <<< "$c"
  want_err=$(printf '%b' "$want_err")
  work=$(mktemp -d)
  (
    cd "$work" || exit 1
    for f in $files; do
      name=${f%%<<*}
      mkdir -p "$(dirname "$name")"
      if [ "$name" != "$f" ]; then printf '%b' "${contents[${f#*<<}]}" > "$name"
      else case $name in *.pi) printf " 2\n" > "$name" ;; *) echo "$series" > "$name" ;; esac; fi
    done
    for l in $links; do mkdir -p "$(dirname "${l%%=*}")"; ln -s "${l#*=}" "${l%%=*}"; done
    find . -type f | sort | xargs md5sum > ../.before-$$
    find . | sort > ../.listing-$$
    # shellcheck disable=SC2086
    "$prog" $args > .out 2> .err < /dev/null
    echo $? > .status
  )
  problem=""
  [ "$(cat "$work/.status")" = "$want_status" ] || problem="status $(cat "$work/.status")"
  [ "$(cat "$work/.err")" = "$want_err" ] || problem="$problem; stderr: $(cat "$work/.err")"
  (cd "$work" && md5sum -c --quiet "../.before-$$" > /dev/null 2>&1) || problem="$problem; an input changed"
  left=$(cd "$work" && find . -name '.*.tmp-*')
  [ -z "$left" ] || problem="$problem; temporary files left: $left"
  if [ "$want_status" != 0 ]; then
    after=$(cd "$work" && find . ! -name '.out' ! -name '.err' ! -name '.status' | sort)
    [ "$after" = "$(cat "$work/../.listing-$$")" ] || problem="$problem; files or directories made"
  fi
  rm -f "$work/../.before-$$" "$work/../.listing-$$"
  rm -rf "$work"
  if [ -n "$problem" ]; then echo "FAIL batch $args: $problem"; fails=1; else echo "ok   batch $args"; fi
done
exit $fails

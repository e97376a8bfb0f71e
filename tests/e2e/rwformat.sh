#!/usr/bin/env bash
# Ring-width files of the other formats that cannot be read: a dialogue run
# of one pair stops after reading the file, with one line on standard error
# naming the file, the series and the line, status 1, and no file written.
# Each row runs as a transcript case of its own through check.sh; the
# transcript is rwformat/stdout with the file's name.
#   rwformat.sh PROGRAM
set -u
prog=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
fails=0
. "$here/table.sh"

# name | ring-width file | its text (printf %b) | standard error after its blank
# (lines beginning with # are comments)
cases=$(cat <<'EOT'
# The second line ends the file, two values short of the twelve declared.
compact-ends-early|a.rwl|      12=N    1853=I QUSP01A                                         -2(10F6.0)~\n   120   130   140   150   160   170   180   190   200   210\n|File a.rwl, series QUSP01A, line 2: the file ends after 10 of 12 values
# A letter O for a zero.
compact-not-a-number|a.rwl|      12=N    1853=I QUSP01A                                         -2(10F6.0)~\n   120   130   140   150   160   17O   180   190   200   210\n   220   230\n|File a.rwl, series QUSP01A, line 2: "17O" is not a whole number
# QUSP01A has values in 1853 and 1855, none in 1854.
csv-gap-inside-series|a.csv|Year;QUSP01A;QUSP01B\n1853;1,20;\n1854;;0,95\n1855;1,40;0,97\n|File a.csv, series QUSP01A, line 4: no value for 1854 inside the series
# A letter O for a zero.
csv-not-a-number|a.csv|Year,QUSP01A,QUSP01B\n1853,1.20,NA\n1854,1.30,0.95\n1855,1.4O,0.97\n|File a.csv, series QUSP01A, line 4: "1.4O" is not a number
# Length=12 and eleven values.
heidelberg-fewer-values|a.fh|HEADER:\nKeyCode=QUSP01A\nDateBegin=1853\nLength=12\nUnit=1/100 mm\nDATA:Tree\n   120   130   140   150   160   170   180   190   200   210\n   220\n|File a.fh, series QUSP01A, line 8: 11 values where the header declares 12
# A second HEADER: where the first one's DATA: would begin.
heidelberg-header-without-data|a.fh|HEADER:\nKeyCode=QUSP01A\nDateBegin=1853\nLength=12\nUnit=1/100 mm\nHEADER:\nKeyCode=QUSP01B\nDateBegin=1860\nLength=2\nDATA:Single\n 120\n 130\n|File a.fh, series QUSP01A, line 1: a HEADER: block without its DATA: block
# Twelve values ending in year 3 begin in year -8.
limit-year-before-1|a.fh|HEADER:\nKeyCode=QUSP01A\nDateEnd=3\nLength=12\nDATA:Single\n120\n120\n120\n120\n120\n120\n120\n120\n120\n120\n120\n120\n|File a.fh, series QUSP01A: years -8 to 3 lie outside the years 1 to @MAX_YEAR@ (build setting LORVAK_MAX_YEAR)
EOT
)

while IFS= read -r c; do
  case $c in '#'*|'') continue ;; esac
  IFS='|' read -r name file text err <<< "$c"
  new_case
  printf '%b' "$text" > "$case_dir/files/$file"
  printf ' 3\n 5\n' > "$case_dir/files/a.pi"
  printf '\nf\n%s\na.pi\n1\n(i2)\n1\n\n' "$file" > "$case_dir/input"
  fill "$here/rwformat/stdout" "@reading@" "$(printf ' READING INCREMENT FILE :> %-30s' "$file")" \
    > "$case_dir/expect/stdout"
  echo " $err" > "$case_dir/expect/stderr"
  echo 1 > "$case_dir/expect/status"
  printf '%s\n' a_BAI BAm2.out BAIcm2.out RRWmm.out > "$case_dir/expect/absent"
  check_case "$name"
done <<< "$cases"
exit $fails

#!/usr/bin/env bash
# Every fault of an offsets table ends the run as a stop of its input: exit
# status 1, one line on standard error naming the table, the line and the
# column, nothing on standard output, and nothing written: the scratch
# directory is as it was, to the modification times.
set -u
prog=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
cp "$root"/examples/lorvak.rwl .
# A second file whose identifiers repeat those of the first.
cp lorvak.rwl again.rwl

h="series,po,d2pith_mm,diameter_cm,bark_cm"
ok="core1b,5,,,\ncore2a,,10.5,18.6,\ncore2b,,6.0,,"
# the table (printf text) | arguments after --offsets t.csv (split at blanks) | the line
cases=$(cat <<EOT
po,d2pith_mm\ncore1a,3,|lorvak.rwl| File t.csv, line 1: the header names no column series
series,po,po\ncore1a,3,3|lorvak.rwl| File t.csv, line 1, column po: given twice, as fields 2 and 3
$h\ncore1a,3,,,\n$ok\ncore1a,2,,,|lorvak.rwl| File t.csv, line 6, column series: a second row for series core1a of lorvak.rwl, after line 2
$h\n$ok|lorvak.rwl| File t.csv: no row for series core1a of lorvak.rwl
$h\ncore1a,3,,,\n$ok\ncore9z,1,,,|lorvak.rwl| File t.csv, line 6, column series: a row without a series: core9z is in no ring-width file of the run
$h\ncore1a,3,,,\n$ok\n,1,,,|lorvak.rwl| File t.csv, line 6, column series: a row without a series
$h\ncore1a,,,,\n$ok|lorvak.rwl| File t.csv, line 2: series core1a has none of pith_rings, po, d2pith_mm and diameter_cm
$h\ncore1a,3,,,\n$ok|--method diameter lorvak.rwl| File t.csv, line 2, column diameter_cm: series core1a has no value for the diameter method
$h\ncore1a,3,,,\n$ok|--method bakker lorvak.rwl| File t.csv, line 2, column diameter_cm: series core1a has no value for the bakker method
$h\ncore1a,3,,,\n$ok|--method pith lorvak.rwl| File t.csv, line 4, column pith_rings: series core2a has no value for the pith method
$h\ncore1a,three,,,\n$ok|lorvak.rwl| File t.csv, line 2, column po: "three" is not a whole number
$h\ncore1a,,1O.5,,\n$ok|lorvak.rwl| File t.csv, line 2, column d2pith_mm: "1O.5" is not a number
$h\ncore1a,,,-21.3,\n$ok|lorvak.rwl| File t.csv, line 2, column diameter_cm: "-21.3" is negative
$h\ncore1a,,-1,,\n$ok|lorvak.rwl| File t.csv, line 2, column d2pith_mm: "-1" is negative
$h\ncore1a,3,,,\ncore1b,5,,,\ncore2a,,10.5,0,\ncore2b,,6.0,,|lorvak.rwl| File t.csv, line 4, column diameter_cm: series core2a: the diameter is 0 cm, and Bakker's method scales the core to it
series,pith_rings\ncore1a,-2|lorvak.rwl| File t.csv, line 2, column pith_rings: "-2" is negative
$h\ncore1a,,,21.3,-0.2\n$ok|lorvak.rwl| File t.csv, line 2, column bark_cm: "-0.2" is negative
series,file,po\ncore1a,lorvak.rwl,3\ncore1b,,5\ncore2a,,2\ncore2b,,1\ncore1a,again.rwl,2\ncore1a,again.rwl,4|lorvak.rwl again.rwl| File t.csv, line 7, column series: a second row for series core1a of again.rwl, after line 6
series,file,po\ncore1a,,3\ncore1b,,5\ncore2a,,2\ncore2b,,1\ncore1a,other.rwl,2|lorvak.rwl again.rwl| File t.csv, line 6, column file: a row without a series: core1a of other.rwl is in no ring-width file of the run
EOT
)

. "$root/tests/e2e/stopped.sh"
fails=0
while IFS='|' read -r table args want; do
  # shellcheck disable=SC2059  # the table is a printf text on purpose
  printf "$table\n" > t.csv
  # shellcheck disable=SC2086  # the arguments are split at blanks on purpose
  problem=$(stopped 1 "$want" "$prog" --offsets t.csv $args)
  if [ -n "$problem" ]; then
    echo "--- lorvak --offsets t.csv $args ($table): $problem"
    fails=1
  fi
done <<< "$cases"
exit $fails

#!/usr/bin/env bash
# --offsets-from-file: a TRiDaS and a Heidelberg file that record their
# series' offsets give, byte for byte, the result, summary and CSV files and
# the console lines of the run with an offsets table of the same values
# (tests/e2e/recorded/table.csv); with a table as well, the table's values
# win where both give one, and the run says so in one line; every fault ends
# the run as an offsets table's does, naming the file and the series.
set -u
prog=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
cp "$root"/tests/e2e/recorded/* "$root"/examples/lorvak.rwl .
fails=0
fail() { echo "--- $*"; fails=1; }

# run NAME ARGS...: the run's files in NAME/, its console in NAME.out and NAME.err.
run() {
  local name=$1
  shift
  mkdir "$name"
  "$prog" --csv --output-dir "$name" "$@" > "$name.out" 2> "$name.err" || fail "$name: exit status $?"
  sed -i "s#$name/##g" "$name.out"
}
# alike A B: the same files, byte for byte, and the same standard output.
alike() {
  diff -r "$1" "$2" > /dev/null || fail "$1 and $2: the files differ: $(diff -r "$1" "$2" | head -5)"
  cmp -s "$1.out" "$2.out" || fail "$1 and $2: standard output differs"
  [ -n "$(ls "$1")" ] || fail "$1: no files"
}

run file --offsets-from-file ridge.xml keys.fh
run table --offsets table.csv ridge.xml keys.fh
alike file table
[ -s file.err ] && fail "file: standard error: $(cat file.err)"
# From a list, and the Heidelberg file through a pipe.
printf 'ridge.xml\nkeys.fh\n' > rw.lst
run listed --offsets-from-file --lists rw.lst
alike listed table
run piped --offsets-from-file /dev/stdin < keys.fh
run alone --offsets-from-file keys.fh
# The result below its heading, and the series' CSV file with the file's name.
cmp -s <(tail -n +2 piped/stdin_BAI) <(tail -n +2 alone/keys_BAI) || fail "piped: the result differs"
cmp -s <(sed 's#^/dev/stdin,#keys.fh,#' piped/stdin_BAI.csv) alone/keys_BAI.csv || fail "piped: the CSV file differs"

# With a table too: FH03's diameter is the table's, and 02 takes the table's
# distance beside its recorded diameter (Bakker's method), which overrides nothing.
printf 'series,file,diameter_cm,d2pith_mm\nFH03,keys.fh,40,\n02,,,9.5\n' > partial.csv
run both --offsets partial.csv --offsets-from-file ridge.xml keys.fh
sed -e 's/^FH03,keys.fh,8,,31.2$/FH03,keys.fh,8,,40/' -e 's/^02,ridge.xml,02,,24$/02,ridge.xml,02,,24,9.5/' \
    -e '1s/$/,d2pith_mm/' table.csv > whole.csv
run whole --offsets whole.csv ridge.xml keys.fh
alike both whole
want="lorvak: warning: the offsets table partial.csv gives values that the ring-width files record too (the first: series FH03 of keys.fh): the table's are taken"
[ "$(cat both.err)" = "$want" ] || fail "both: standard error: $(cat both.err)"
grep -q ',02,bakker,' both/ridge_BAI.csv || fail "both: series 02 is not Bakker's"
# A series the table has no row for answers for its own values: its warning
# names the ring-width file, that of a series with a row the table.
sed 's/MissingRingsBefore=3/MissingRingsBefore=9/' keys.fh > many.fh
printf 'series,file,pith_rings,diameter_cm\nFH03,many.fh,12,40\n' > rows.csv
run mixed --offsets rows.csv --offsets-from-file many.fh
grep -q '^lorvak: warning: many.fh, series 2, FH02: 9 rings missing to the pith, more than its 4 measured rings' mixed.err ||
  fail "mixed: no warning naming many.fh for FH02: $(cat mixed.err)"
grep -q '^lorvak: warning: rows.csv, series 3, FH03: 12 rings missing to the pith, more than its 6 measured rings' mixed.err ||
  fail "mixed: no warning naming rows.csv for FH03: $(cat mixed.err)"

# The faults, each a stop of the input: the file (or the table) and the series.
sed 's/BHD=28.4/BHD=0/' keys.fh > zero.fh
sed 's/MissingRingsBefore=3/MissingRingsBefore=ten/' keys.fh > ten.fh
sed 's#<missingHeartwoodRingsToPith>4#<missingHeartwoodRingsToPith>four#' ridge.xml > four.xml
printf 'series\nZZ9\n' > extra.csv
printf 'series,diameter_cm\nFH03,40\nFH03,41\n' > twice.csv
printf 'series,pith_rings\nFH01,2\n' > short.csv
printf 'series,po\ncore1a,3\n' > some.csv
# the arguments after --offsets-from-file (split at blanks) | the line
cases=$(cat <<'EOT'
lorvak.rwl| File lorvak.rwl: series core1a has none of pith_rings, po, d2pith_mm and diameter_cm
--method diameter ridge.xml keys.fh| File keys.fh, column diameter_cm: series FH01 has no value for the diameter method
--method pith ridge.xml| File ridge.xml, column pith_rings: series 02 has no value for the pith method
--method bakker keys.fh| File keys.fh, column diameter_cm: series FH01 has no value for the bakker method
zero.fh| File zero.fh, column diameter_cm: series FH02: the diameter is 0 cm, and Bakker's method scales the core to it
ten.fh| File ten.fh, series FH02, line 18: MissingRingsBefore=ten is not a count of rings
four.xml| File four.xml, series 01/B/1/1, line 35: <missingHeartwoodRingsToPith> "four" is not a count
--offsets extra.csv keys.fh| File extra.csv, line 2, column series: a row without a series: ZZ9 is in no ring-width file of the run
--offsets twice.csv keys.fh| File twice.csv, line 3, column series: a second row for series FH03 of keys.fh, after line 2
--offsets short.csv --method distance keys.fh| File short.csv, line 2, column d2pith_mm: series FH01 has no value for the distance method
--offsets some.csv lorvak.rwl| File lorvak.rwl: series core1b has none of pith_rings, po, d2pith_mm and diameter_cm
EOT
)
. "$root/tests/e2e/stopped.sh"
while IFS='|' read -r args want; do
  # shellcheck disable=SC2086  # the arguments are split at blanks on purpose
  problem=$(stopped 1 "$want" "$prog" --offsets-from-file $args)
  [ -z "$problem" ] || fail "lorvak --offsets-from-file $args: $problem"
done <<< "$cases"
exit $fails

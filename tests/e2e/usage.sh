#!/usr/bin/env bash
# Every usage error of a batch run: exit status 2, one line naming what is
# wrong and the pointer to --help on standard error, nothing on standard
# output, and nothing read into a result or written: the scratch directory is
# as it was, to the modification times.
set -u
prog=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
cp "$root"/examples/* .
mkdir sub
printf 'nosuch.rwl\n' > bad.lst
printf 'lorvak.rwl\nlorvak.rwl\n' > two.lst
printf '\n' > blank.lst

ex="lorvak.rwl lorvak.pth"
ok="--pith --format (i2)"
# arguments (split at blanks) | the first line after "lorvak: "
cases=$(cat <<EOT
--frob $ok $ex|unknown option '--frob'
-q $ok $ex|unknown option '-q'
$ok $ex --layout|option '--layout' needs a value
--quiet=1 $ok $ex|option '--quiet' takes no value
$ok --layout rows $ex|--layout takes column or decade, not 'rows'
$ok --plots p --plot-format jpg $ex|--plot-format takes pdf, png, svg or ps, not 'jpg'
$ok --plot-format pdf $ex|--plot-format goes with --plots DIR
$ok lorvak.rwl|an odd number of files: each ring-width file needs its offset file
$ok $ex lorvak.rwl|an odd number of files: each ring-width file needs its offset file
$ok|no input files
--format (i2) $ex|one of --pith, --diameter, --distance and --bakker is required
--pith --diameter --format (i2) $ex|--pith and --diameter exclude each other
--distance --bakker --format (f4.1) $ex|--distance and --bakker exclude each other
--pith --bark --format (i2) $ex|--bark goes with --diameter
--diameter --bark --match-ids --format (f4.1,f5.2) $ex nosuch.rwl lorvak.pth|cannot read 'nosuch.rwl': No such file or directory
--pith $ex|--format is required: the READ format of the offset files
--pith --format (i2 $ex|--format '(i2': Format string has unmatched parens
--pith --format i2 $ex|--format 'i2': Format string missing opening (
--diameter --format (f4.1,'x) $ex|--format '(f4.1,'x)': Format string has unmatched quotes
--pith --format (a2) $ex|--format '(a2)': its first edit descriptor, A, reads no number
$ok nosuch.rwl lorvak.pth|cannot read 'nosuch.rwl': No such file or directory
$ok $ex lorvak.rwl nosuch.pth|cannot read 'nosuch.pth': No such file or directory
$ok --output-dir new/dir $ex nosuch.rwl lorvak.pth|cannot read 'nosuch.rwl': No such file or directory
$ok sub lorvak.pth|cannot read 'sub': Is a directory
$ok --output-dir lorvak.pth $ex|--output-dir 'lorvak.pth' is not a directory
$ok --lists rw.lst|--lists takes two files: RWLIST OFFSETLIST
$ok --lists nosuch.lst pith.lst|cannot read 'nosuch.lst': No such file or directory
$ok --lists rw.lst nosuch.lst|cannot read 'nosuch.lst': No such file or directory
$ok --lists bad.lst pith.lst|cannot read 'nosuch.rwl' (bad.lst, line 1): No such file or directory
$ok --lists two.lst pith.lst|the lists two.lst and pith.lst differ in length: line 2 is only in two.lst
$ok --lists pith.lst two.lst|the lists pith.lst and two.lst differ in length: line 2 is only in two.lst
$ok --lists blank.lst pith.lst|line 1 of blank.lst is empty
$ok --jobs 0 $ex|--jobs takes a number of pairs from 1 to 64, not '0'
$ok --jobs 65 $ex|--jobs takes a number of pairs from 1 to 64, not '65'
$ok --jobs four $ex|--jobs takes a number of pairs from 1 to 64, not 'four'
$ok --jobs 4x $ex|--jobs takes a number of pairs from 1 to 64, not '4x'
$ok --jobs -1 $ex|--jobs takes a number of pairs from 1 to 64, not '-1'
--offsets lorvak_offsets.csv --pith lorvak.rwl|--offsets and --pith exclude each other: the table holds each series' values
--offsets lorvak_offsets.csv --format (i2) lorvak.rwl|--offsets and --format exclude each other: the table is read by its header
--offsets lorvak_offsets.csv --bark lorvak.rwl|--offsets and --bark exclude each other: the table's column bark_cm holds the bark
--offsets lorvak_offsets.csv --match-ids lorvak.rwl|--offsets and --match-ids exclude each other: the table's rows name their series
--offsets lorvak_offsets.csv --lists rw.lst pith.lst|--lists with --offsets takes one file: RWLIST
--offsets lorvak_offsets.csv|no input files
--offsets nosuch.csv lorvak.rwl|cannot read 'nosuch.csv': No such file or directory
--offsets lorvak_offsets.csv lorvak.rwl nosuch.rwl|cannot read 'nosuch.rwl': No such file or directory
--offsets lorvak_offsets.csv --lists bad.lst|cannot read 'nosuch.rwl' (bad.lst, line 1): No such file or directory
--offsets lorvak_offsets.csv --method girth lorvak.rwl|--method takes pith, distance, diameter or bakker, not 'girth'
$ok --method pith $ex|--method goes with --offsets TABLE or --offsets-from-file
--offsets-from-file --pith lorvak.rwl|--offsets-from-file and --pith exclude each other: the ring-width files hold each series' values
--offsets-from-file --format (i2) lorvak.rwl|--offsets-from-file and --format exclude each other: the files are read by their layout
--offsets-from-file --bark lorvak.rwl|--offsets-from-file and --bark exclude each other: a bark thickness goes in an offsets table's column bark_cm
--offsets-from-file --match-ids lorvak.rwl|--offsets-from-file and --match-ids exclude each other: the files' records name their series
--offsets-from-file --lists rw.lst pith.lst|--lists with --offsets-from-file takes one file: RWLIST
--offsets-from-file|no input files
--offsets-from-file lorvak.rwl nosuch.rwl|cannot read 'nosuch.rwl': No such file or directory
--offsets-from-file --offsets nosuch.csv lorvak.rwl|cannot read 'nosuch.csv': No such file or directory
$ok --stc 4,4,1 $ex|--stc takes the site, tree and core characters of an identifier as S,T,C (0 to 8 each, S+T at least 1, at most 8 in all), not '4,4,1'
EOT
)

. "$root/tests/e2e/stopped.sh"
fails=0
while IFS='|' read -r args want; do
  # shellcheck disable=SC2086  # the arguments are split at blanks on purpose
  problem=$(stopped 2 "$(printf "lorvak: %s\nTry 'lorvak --help'." "$want")" "$prog" $args)
  if [ -n "$problem" ]; then
    echo "--- lorvak $args: $problem"
    fails=1
  fi
done <<< "$cases"
exit $fails

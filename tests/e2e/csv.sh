#!/usr/bin/env bash
# Batch runs with --csv and --plots: the CSV files parse with Python's csv
# module and agree with the result file of the same run (csv_check.py), and
# every series plot and the means plot of each pair is a file of its kind.
# Usage: csv.sh PROGRAM SOURCE_DIR
set -u
prog=$1
src=$2
fails=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

check() {  # label, then the run's directory and result file
  local label=$1 dir=$2 res=$3
  if (cd "$dir" && python3 "$src/tests/e2e/csv_check.py" "$res"); then echo "ok   $label"
  else echo "FAIL $label"; fails=1; fi
}

# The examples, by pith estimates and by diameters, plots as PNG and PDF.
for run in "pith (i2) png" "diameter (f4.1) pdf"; do
  set -- $run
  d=$work/$1
  mkdir -p "$d" && cp "$src"/examples/lorvak.* "$d"/
  off=$([ "$1" = pith ] && echo lorvak.pth || echo lorvak.dia)
  (cd "$d" && "$prog" --"$1" --format "$2" --csv --plots p --plot-format "$3" --quiet lorvak.rwl "$off") \
    || { echo "FAIL $1: status $?"; fails=1; }
  check "examples by $1" "$d" lorvak_BAI
  n=$(ls "$d"/p | wc -l)
  [ "$n" = 5 ] || { echo "FAIL $1: $n plots, expected 4 series and the means"; fails=1; }
  for f in "$d"/p/*; do
    case $3 in
      png) identify "$f" > /dev/null 2>&1 || { echo "FAIL $f is no PNG"; fails=1; } ;;
      pdf) gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=nullpage "$f" > /dev/null 2>&1 \
             || { echo "FAIL $f is no PDF"; fails=1; } ;;
    esac
  done
done

# An identifier and a file name holding commas and quotes; two pairs, one of
# them with a series that starts late and a diameter too small for its rings.
d=$work/quoted
mkdir -p "$d"
cat > "$d/site,one.rwl" <<'RW'
co,re1a 1901   120   130   140   150   160   170   999
co"re2  1903   200   210   220   230   999
RW
printf ' 20.0\n  1.0\n' > "$d/site,one.dia"
cp "$src/examples/lorvak.rwl" "$src/examples/lorvak.dia" "$d"/
(cd "$d" && "$prog" --diameter --format '(f5.1)' --csv --quiet 'site,one.rwl' 'site,one.dia' \
   lorvak.rwl lorvak.dia 2> err) || { echo "FAIL quoted: status $?"; fails=1; }
check "quoted fields" "$d" "site,one_BAI"
check "second pair" "$d" lorvak_BAI
head -3 "$d/site,one_BAI.csv" | tail -2 | grep -q '^"site,one.rwl","co,re1a",diameter,,1902,' \
  || { echo "FAIL quoted: the fields are not quoted"; fails=1; }
grep -q '^"site,one.rwl","co""re2",diameter,,1903,' "$d/site,one_BAI.csv" \
  || { echo "FAIL quoted: a quote is not doubled"; fails=1; }
exit $fails

#!/usr/bin/env bash
# Batch runs with --csv and --plots: the CSV files parse with Python's csv
# module and agree with the result file of the same run (csv_check.py), and
# every series figure, the means and the overview of each pair is a file of
# its kind.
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
  [ "$n" = 6 ] || { echo "FAIL $1: $n plots, expected 4 series, the means and the overview"; fails=1; }
  for f in "$d"/p/*; do
    case $3 in
      png) identify "$f" > /dev/null 2>&1 || { echo "FAIL $f is no PNG"; fails=1; } ;;
      pdf) gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=nullpage "$f" > /dev/null 2>&1 \
             || { echo "FAIL $f is no PDF"; fails=1; } ;;
    esac
  done
done

# The same numbers whatever the layout of the result file, and wherever
# --output-dir puts the files: the CSV exports of the pith run above, byte for
# byte, and nothing written beside the inputs.
for run in "decade|--layout decade|." "output-dir|--output-dir out|out"; do
  IFS='|' read -r label opts dir <<< "$run"
  d=$work/$label
  mkdir -p "$d" && cp "$src"/examples/lorvak.rwl "$src"/examples/lorvak.pth "$d"/
  # shellcheck disable=SC2086  # the options are split at blanks on purpose
  (cd "$d" && "$prog" --pith --format '(i2)' --csv --quiet $opts lorvak.rwl lorvak.pth) \
    || { echo "FAIL $label: status $?"; fails=1; }
  for f in lorvak_BAI.csv means.csv; do
    cmp -s "$d/$dir/$f" "$work/pith/$f" || { echo "FAIL $label: $dir/$f differs from the column run's"; fails=1; }
  done
  if [ "$dir" != . ]; then
    left=$(cd "$d" && ls -A | grep -v -x -e lorvak.rwl -e lorvak.pth -e "$dir" | tr '\n' ' ')
    [ -z "$left" ] || { echo "FAIL $label: written beside the inputs: $left"; fails=1; }
  fi
  echo "ok   CSV with $opts"
done

# --plots over several pairs: each pair's series and means, named after its
# result file, none lost or overwritten.
d=$work/pairs
mkdir -p "$d" && cp "$src"/examples/lorvak.rwl "$src"/examples/lorvak.pth "$d"/
cp "$d/lorvak.rwl" "$d/second.rwl"
(cd "$d" && "$prog" --pith --format '(i2)' --plots p --plot-format ps --quiet \
   lorvak.rwl lorvak.pth second.rwl lorvak.pth) || { echo "FAIL plots of two pairs: status $?"; fails=1; }
want=$(for r in lorvak second; do for s in core1a core1b core2a core2b means overview; do echo "${r}_BAI_$s.ps"; done; done | sort)
got=$(ls "$d/p" | sort)
if [ "$got" = "$want" ]; then
  for r in core1a core1b core2a core2b means overview; do
    # Each pair's figure names its own file: none overwrote the other's.
    for f in lorvak second; do
      gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=txtwrite -sOutputFile=- "$d/p/${f}_BAI_$r.ps" 2>/dev/null |
        grep -q "$f.rwl" || { echo "FAIL plots of two pairs: ${f}_BAI_$r.ps does not name $f.rwl"; fails=1; }
    done
  done
  echo "ok   plots of two pairs"
else
  echo "FAIL plots of two pairs: $(echo $got)"; fails=1
fi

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

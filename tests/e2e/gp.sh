#!/usr/bin/env bash
# The R package dplR's gp data (58 cores of 29 trees; tests/e2e/gp, written
# by tools/gp_fixtures.R): an offsets table giving each series its own method
# gives every series the numbers of the run of that one method; trees.csv
# and the biweight means of means.csv agree with the package's definitions
# (bai.in, tbrm) within single-precision bounds (gp_check.py).
# Usage: gp.sh PROGRAM SOURCE_DIR
set -u
prog=$1
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
cp "$src"/tests/e2e/gp/* .
fails=0
run() {  # output directory, then the arguments
  local dir=$1
  shift
  env -u DISPLAY "$prog" --quiet --csv --output-dir "$dir" "$@" > /dev/null 2> "$dir.err" ||
    { echo "FAIL lorvak $*: status $?"; cat "$dir.err"; fails=1; }
}
# The offset files of the runs of one method, from the full table.
python3 - <<'PY'
import csv
rows = list(csv.DictReader(open("gp_offsets.csv")))
with open("pith.off", "w") as f:
    f.writelines(f"{int(r['po']) - 1:4d}\n" for r in rows)
with open("distance.off", "w") as f:
    f.writelines(f"{float(r['d2pith_mm']):8.1f}\n" for r in rows)
with open("diameter.off", "w") as f:
    f.writelines(f"{float(r['diameter_cm']):8.1f}{float(r['bark_cm']):8.2f}\n" for r in rows)
with open("bakker.off", "w") as f:
    f.writelines(f"{int(r['po']) - 1:4d}{float(r['d2pith_mm']):8.1f}{float(r['diameter_cm']):8.1f}\n" for r in rows)
PY
run mixed --offsets gp_mixed.csv gp.rwl
run pith --pith --format '(i4)' gp.rwl pith.off
run distance --distance --format '(f8.1)' gp.rwl distance.off
run diameter --diameter --bark --format '(f8.1,f8.2)' gp.rwl diameter.off
run bakker --bakker --format '(i4,2f8.1)' gp.rwl bakker.off
run trees --offsets gp_offsets.csv --method distance gp.rwl
[ "$fails" = 0 ] && { python3 "$src/tests/e2e/gp_check.py" || fails=1; }
exit $fails

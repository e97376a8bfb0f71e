#!/usr/bin/env bash
# The wide CSV files as R and pandas read them: read.csv(f, row.names = 1)
# and read_csv(f, index_col=0) give, cell for cell, the increments of the
# long files (NAME_BAI.csv per series, trees.csv per tree), on the gp data.
# Usage: wide.sh PROGRAM SOURCE_DIR (R and Debian's pandas installed by the
# test set-up).
set -u
prog=$1
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
cp "$src"/tests/e2e/gp/gp.rwl "$src"/tests/e2e/gp/gp_offsets.csv .
env -u DISPLAY "$prog" --quiet --csv --offsets gp_offsets.csv gp.rwl > /dev/null || { echo "FAIL: status $?"; exit 1; }
fails=0

Rscript --vanilla - <<'R' || fails=1
check <- function(wide, long, name, value) {
  w <- read.csv(wide, row.names = 1)
  classes <- "character"
  names(classes) <- name
  all <- read.csv(long, colClasses = classes)
  l <- all[!is.na(all[[value]]), ]
  # read.csv makes names of the identifiers (01A becomes X01A).
  col <- match(make.names(l[[name]]), names(w))
  row <- match(as.character(l$year), rownames(w))
  ok <- !anyNA(col) && !anyNA(row) && identical(w[cbind(row, col)], l[[value]]) &&
    sum(!is.na(as.matrix(w))) == nrow(l) &&
    identical(as.integer(rownames(w)), seq(min(all$year), max(all$year)))
  cat(if (ok) "ok  " else "FAIL", "R read.csv", wide, "\n")
  ok
}
a <- check("gp_BAI_wide.csv", "gp_BAI.csv", "series", "bai_cm2")
b <- check("gp_trees_wide.csv", "trees.csv", "tree", "bai_cm2")
quit(status = if (a && b) 0 else 1)
R

/usr/bin/python3 - <<'PY' || fails=1
import sys
import pandas as pd

ok = True
for wide, long, name in (("gp_BAI_wide.csv", "gp_BAI.csv", "series"),
                         ("gp_trees_wide.csv", "trees.csv", "tree")):
    w = pd.read_csv(wide, index_col=0)
    l = pd.read_csv(long, dtype={name: str}).dropna(subset=["bai_cm2"])
    p = l.pivot(index="year", columns=name, values="bai_cm2")
    p = p.reindex(index=w.index, columns=w.columns)
    same = w.index.name == "year" and list(w.index) == list(range(w.index.min(), w.index.max() + 1)) \
        and w.equals(p.astype(w.dtypes.iloc[0])) and int(w.notna().sum().sum()) == len(l)
    print("ok  " if same else "FAIL", "pandas read_csv", wide)
    ok = ok and same
sys.exit(0 if ok else 1)
PY
exit $fails

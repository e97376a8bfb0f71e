#!/usr/bin/env bash
# TRiDaS documents laid out as the R package's write.tridas writes them, made
# from the decade files of its data sets gp, ca533, co021 and anos1 (in
# tridas/), give the decade runs' result, summary and CSV files byte for
# byte: once with decimal millimetres, once with whole hundredths.
set -u
prog=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fails=0
for set in gp ca533 co021 anos1; do
  n=$(cut -c1-8 "$here/tridas/$set.rwl" | uniq | wc -l)
  for variant in millimetres hundredths; do
    for d in decade tridas; do
      rm -rf "${work:?}/$d"
      mkdir "$work/$d"
      yes ' 0' | head -n "$n" > "$work/$d/$set.pth"
    done
    cp "$here/tridas/$set.rwl" "$work/decade/$set.rwl"
    flag=""
    [ $variant = hundredths ] && flag=--hundredths
    python3 "$here/tridas_write.py" $flag "$here/tridas/$set.rwl" > "$work/tridas/$set.rwl" || fails=1
    for d in decade tridas; do
      (cd "$work/$d" && env -u DISPLAY "$prog" --pith --format '(i2)' --csv "$set.rwl" "$set.pth" \
         > console.txt 2> errors.txt)
      echo $? > "$work/$d/status"
      rm "$work/$d/$set.rwl"
    done
    if ! diff -r "$work/decade" "$work/tridas" > "$work/diff"; then
      echo "--- $set in TRiDaS ($variant) differs from its decade file:"
      head -20 "$work/diff"
      fails=1
    fi
    [ -s "$work/tridas/${set}_BAI" ] || { echo "--- $set in TRiDaS ($variant) wrote no result"; fails=1; }
  done
done
exit $fails

#!/usr/bin/env bash
# Batch runs that must write the same files, byte for byte, CSV included:
# offsets that add nothing to a pith estimate or a diameter, and offset
# files matched by identifier in another order than the series.
set -u
prog=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The series of examples/lorvak.rwl are core1a, core1b, core2a and core2b.
inputs() {
  cp "$root"/examples/lorvak.rwl "$root"/examples/lorvak.dia .
  printf ' 0\n 0\n 0\n 0\n' > zero.pth
  printf ' 0.0\n 0.0\n 0.0\n 0.0\n' > zero.dis
  printf '21.3 0.00\n22.0 0.00\n18.6 0.00\n15.4 0.00\n' > bark0.dia
  printf '15.4   core2b\n21.3   core1a\n\n18.6   core2a\n22.0   core1b\n' > shuffled.dia
  printf ' 4   3.5  21.3\n 0   0.0  22.0\n12  10.0  18.6\n 7   2.5  15.4\n' > lorvak.bak
  printf '12  10.0  18.6 core2a\n 4   3.5  21.3 core1a\n 7   2.5  15.4 core2b\n 0   0.0  22.0 core1b\n' > shuffled.bak
}

# arguments of one run | arguments of the other (split at blanks)
cases=$(cat <<'EOT'
--distance --format (f4.1) --csv lorvak.rwl zero.dis|--pith --format (i2) --csv lorvak.rwl zero.pth
--distance --format (f4.1) --layout decade lorvak.rwl zero.dis|--pith --format (i2) --layout decade lorvak.rwl zero.pth
--diameter --bark --format (f4.1,f5.2) --csv lorvak.rwl bark0.dia|--diameter --format (f4.1) --csv lorvak.rwl lorvak.dia
--diameter --match-ids --format (f4.1) --csv lorvak.rwl shuffled.dia|--diameter --format (f4.1) --csv lorvak.rwl lorvak.dia
--bakker --match-ids --format (i2,2f6.1) --csv lorvak.rwl shuffled.bak|--bakker --format (i2,2f6.1) --csv lorvak.rwl lorvak.bak
EOT
)

fails=0
while IFS='|' read -r one other; do
  for d in one other; do
    rm -rf "${work:?}/$d"
    mkdir "$work/$d"
    (cd "$work/$d" && inputs)
  done
  # shellcheck disable=SC2086  # the arguments are split at blanks on purpose
  (cd "$work/one" && env -u DISPLAY "$prog" $one > /dev/null 2> "$work/one.err")
  s1=$?
  # shellcheck disable=SC2086
  (cd "$work/other" && env -u DISPLAY "$prog" $other > /dev/null 2> "$work/other.err")
  s2=$?
  # The method each run names is not the same: the numbers are.
  for d in one other; do
    for c in "$work/$d"/*_BAI.csv; do
      [ -f "$c" ] && sed -i 's/^\([^,]*,[^,]*\),[a-z]*,/\1,,/' "$c"
    done
  done
  if [ "$s1$s2" != 00 ] || ! diff -r "$work/one" "$work/other" > "$work/diff"; then
    echo "--- lorvak $one (status $s1) differs from lorvak $other (status $s2):"
    head -20 "$work/diff" "$work/one.err" "$work/other.err"
    fails=1
  fi
  [ -f "$work/one/lorvak_BAI" ] || { echo "--- lorvak $one wrote no result"; fails=1; }
done <<< "$cases"
exit $fails

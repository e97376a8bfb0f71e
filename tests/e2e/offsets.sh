#!/usr/bin/env bash
# Offset files read under the user's format, one dialogue transcript each:
# the run of offsets/a.rw (three series) with an offset file of three lines,
# pith estimates (kind 1) or diameters (kind 2), whose transcript is
# offsets/stdout with the series table the values give. Each case runs as a
# transcript case of its own through check.sh.
#   offsets.sh PROGRAM
set -u
prog=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
fails=0

# The values, worked by hand from the editing rules: I reads the digits of
# its columns (blanks ignored, or zeros under BZ), F without a point in the
# field places the last d digits after it, T moves to a column; a pith
# estimate is the whole part of the value read, a diameter is shown F5.1.
#
# name | kind | format | offset file (printf %b) | the three values shown
cases=(
  "pith-i2|1|(i2)| 2  core1a\n 4  core1b\n 1  core2a\n|    2,    4,    1"
  # '1 ' and '2 ' with blanks as zeros: 10 and 20.
  "pith-bz-i2|1|(bz,i2)|1  core1a\n 4  core1b\n2   core2a\n|   10,    4,   20"
  # 2.5, '  35' as 3.5, 12.9: their whole parts.
  "pith-f4-1|1|(f4.1)| 2.5 core1a\n  35 core1b\n12.9 core2a\n|    2,    3,   12"
  # 2.00, '  4000' as 4.000, 1.999.
  "pith-f6-3|1|(f6.3)|  2.00 core1a\n  4000 core1b\n 1.999 core2a\n|    2,    4,    1"
  # Columns 5 to 7, after an identifier.
  "pith-t5-i3|1|(t5,i3)|c1a  12\nc1b   7\nc2a 105\n|   12,    7,  105"
  "diameter-i2|2|(i2)|21   core1a\n45   core1b\n 9   core2a\n| 21.0, 45.0,  9.0"
  "diameter-bz-i2|2|(bz,i2)|2    core1a\n 4   core1b\n35   core2a\n| 20.0,  4.0, 35.0"
  # ' 452' as 45.2.
  "diameter-f4-1|2|(f4.1)|21.3   core1a\n 452   core1b\n21.5   core2a\n| 21.3, 45.2, 21.5"
  # ' 45150' as 45.150 and '  2150' as 2.150, rounded to one decimal
  # (2.15 in single precision is 2.1500001).
  "diameter-f6-3|2|(f6.3)|21.300 core1a\n 45150 core1b\n  2150 core2a\n| 21.3, 45.2,  2.2"
  "diameter-t5-i3|2|(t5,i3)|c1a  21\nc1b 452\nc2a   9\n| 21.0,452.0,  9.0"
)

. "$here/table.sh"
for c in "${cases[@]}"; do
  IFS='|' read -r name kind form offsets shown <<< "$c"
  new_case
  cp "$here/offsets/a.rw" "$case_dir/files/a.rw"
  printf '%b' "$offsets" > "$case_dir/files/a.off"
  printf '\nf\na.rw\na.off\n%s\n%s\n\n\n' "$kind" "$form" > "$case_dir/input"
  head=" SERIES#      ID    IYR  LYR   AGE   PITH   "
  [ "$kind" = 2 ] && head=" SERIES#      ID    IYR  LYR   AGE   DIA.   "
  IFS=',' read -r v1 v2 v3 <<< "$shown"
  table=$(printf '%s\n%s\n%s\n%s' "$head" "       1   core1a   1901 1902    2$v1" \
    "       2   core1b   1902 1902    1$v2" "       3   core2a   1903 1905    3$v3")
  fill "$here/offsets/stdout" "@series table@" "$table" > "$case_dir/expect/stdout"
  check_case "$name"
done
exit $fails

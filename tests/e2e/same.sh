#!/usr/bin/env bash
# A batch run writes byte for byte the files of a dialogue run with the same
# answers: every file of the two scratch directories is compared, names
# included. The runs cover both offset kinds and both layouts, single pairs
# and lists, on examples/ and on series that run to 2024.
set -u
prog=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# dialogue answers after the start-up pause | batch arguments
cases=$(cat <<'EOT'
t rw.lst pith.lst 1 (i2) 1|--pith --format (i2) --lists rw.lst pith.lst
t rw.lst dia.lst 2 (f4.1) 2|--diameter --format (f4.1) --layout decade --lists rw.lst dia.lst
f lorvak.rwl lorvak.pth 1 (i2) 2|--pith --format (i2) --layout decade lorvak.rwl lorvak.pth
f lorvak.rwl lorvak.dia 2 (f4.1) 1|--diameter --format (f4.1) --layout column lorvak.rwl lorvak.dia
f recent.rwl recent.pth 1 (i2) 1|--pith --format (i2) recent.rwl recent.pth
f recent.rwl recent.dia 2 (f4.1) 2|--diameter --format (f4.1) --layout decade recent.rwl recent.dia
t rw2.lst pith2.lst 1 (i2) 2|--pith --format (i2) --layout decade --lists rw2.lst pith2.lst
t rw2.lst dia2.lst 2 (f4.1) 1|--diameter --format (f4.1) --lists rw2.lst dia2.lst
EOT
)

fails=0
while IFS='|' read -r answers args; do
  for d in dialogue batch; do
    rm -rf "${work:?}/$d"
    mkdir "$work/$d"
    cp "$root"/examples/* "$root"/tests/e2e/same/* "$work/$d/"
  done
  # Return at the start-up pause, the answers, Return at each plot menu.
  (cd "$work/dialogue" && printf '\n%s\n\n\n' "${answers// /$'\n'}" |
     env -u DISPLAY "$prog" > /dev/null 2>&1)
  # shellcheck disable=SC2086  # the arguments are split at blanks on purpose
  (cd "$work/batch" && env -u DISPLAY "$prog" $args > /dev/null 2>&1)
  status=$?
  if [ "$status" != 0 ] || ! diff -r "$work/dialogue" "$work/batch" > "$work/diff"; then
    echo "--- lorvak $args (status $status) differs from the dialogue's $answers:"
    head -20 "$work/diff"
    fails=1
  fi
  [ -f "$work/batch/BAm2.out" ] || { echo "--- lorvak $args wrote no summary"; fails=1; }
done <<< "$cases"
exit $fails

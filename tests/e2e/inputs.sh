#!/usr/bin/env bash
# Inputs that are no plain files, and inputs that start with a UTF-8
# byte-order mark. Each run reads one of its inputs (a ring-width file of each
# layout, an offset file of each kind, a list file) through a FIFO, a pipe
# from a process substitution, standard input or with a mark before its
# first line, under the same name as the plain file, and must leave the
# console lines, the status and every file of the run on plain files, byte
# for byte. Batch runs and the dialogue. Usage: inputs.sh PROGRAM
set -u
prog=$(realpath "$1")
root=$(cd "$(dirname "$0")/../.." && pwd)
top=$(mktemp -d)
trap 'rm -rf "$top"' EXIT
fails=0

# The inputs, the same in every run.
fixture=$top/fixture
mkdir "$fixture"
cp "$root/examples/lorvak.rwl" "$fixture/rings.rwl"
tail -n +2 "$root/examples/lorvak.rwl" > "$fixture/untitled.rwl"
cp "$root/examples/lorvak_fh.fh" "$fixture/heid.fh"
cp "$root/examples/lorvak_compact.rwl" "$fixture/comp.rwl"
cp "$root/examples/lorvak_table.csv" "$fixture/table.csv"
cp "$root/examples/lorvak.pth" "$fixture/rings.pth"
cp "$root/examples/lorvak.dia" "$fixture/rings.dia"
cp "$root/tests/e2e/cases/rw-block-series/files/a.rw" "$fixture/block.rwl"
cp "$root/tests/e2e/cases/rw-block-series/files/a.pi" "$fixture/block.pi"
printf 'rings.rwl\nheid.fh\ncomp.rwl\ntable.csv\n' > "$fixture/rw.lst"
printf 'rings.pth\nrings.pth\nrings.pth\nrings.pth\n' > "$fixture/off.lst"

# Runs the program in a fresh copy of the fixture, the input named as given
# reached the way given: plain, bom, fifo, pipe or stdin. Leaves the copy in
# $top/$4 with the console and status in .stdout, .stderr and .status.
#   one WAY INPUT ANSWERS DIR ARGS...
one() {
  local way=$1 input=$2 answers=$3 dir=$top/$4
  shift 4
  rm -rf "$dir"
  cp -R "$fixture" "$dir"
  (
    cd "$dir" || exit 1
    cp "$input" "$top/.source"
    local writer="" stdin=$top/.answers
    printf '%s' "$answers" | tr ';' '\n' > "$stdin"
    case $way in
      bom) { printf '\357\273\277'; cat "$top/.source"; } > "$input" ;;
      fifo)
        rm "$input" && mkfifo "$input"
        timeout 60 cat "$top/.source" > "$input" &
        writer=$!
        ;;
      pipe)
        rm "$input"
        exec {fd}< <(cat "$top/.source")
        ln -s "/dev/fd/$fd" "$input"
        ;;
      stdin) rm "$input" && ln -s /dev/stdin "$input" ;;
    esac
    if [ "$way" = stdin ]; then
      # Standard input a pipe, not a file that /dev/stdin would open afresh.
      cat "$top/.source" | timeout 60 env -u DISPLAY "$prog" "$@" > .stdout 2> .stderr
      echo "${PIPESTATUS[1]}" > .status
    else
      timeout 60 env -u DISPLAY "$prog" "$@" < "$stdin" > .stdout 2> .stderr
      echo $? > .status
    fi
    # A writer the run did not read to its end is not waited for.
    [ -n "$writer" ] && { kill "$writer" 2> /dev/null; wait "$writer" 2> /dev/null; }
    rm -f "$input"
  )
}

# Every file the run left, and its console, against the plain run's.
compare() {  # NAME
  local d
  d=$(diff -r "$top/plain" "$top/other" 2>&1 | head -20)
  if [ -n "$d" ]; then
    echo "FAIL $1:"
    echo "$d"
    fails=1
  else
    echo "ok   $1"
  fi
}

# The dialogue's answers, a line each after a ";": the banner, one pair or
# the lists, the offset kind and format, the layout and each plot menu.
single() {  # RWFILE OFFSETFILE KIND FORMAT
  printf '%s' ";f;$1;$2;$3;$4;;;"
}
lists=";t;rw.lst;off.lst;1;(i2);1;;;;;"

# name | the input read another way | ways | batch arguments, or "dialogue" and its answers
cases=$(cat <<EOT
decade|rings.rwl|bom fifo pipe stdin|--pith --format (i2) --csv rings.rwl rings.pth
decade without a title|untitled.rwl|bom fifo pipe stdin|--pith --format (i2) untitled.rwl rings.pth
Heidelberg|heid.fh|bom fifo pipe stdin|--pith --format (i2) --csv heid.fh rings.pth
compact|comp.rwl|bom fifo pipe stdin|--pith --format (i2) comp.rwl rings.pth
CSV|table.csv|bom fifo pipe stdin|--pith --format (i2) table.csv rings.pth
decade blocks|block.rwl|bom fifo pipe stdin|--pith --format (i2) block.rwl block.pi
pith offsets|rings.pth|bom fifo pipe stdin|--pith --format (i2) rings.rwl rings.pth
diameter offsets|rings.dia|bom fifo pipe stdin|--diameter --format (f4.1) rings.rwl rings.dia
ring widths, offsets by identifier|rings.rwl|bom fifo pipe stdin|--diameter --match-ids --format (f4.1) rings.rwl rings.dia
offsets by identifier|rings.dia|bom fifo pipe stdin|--diameter --match-ids --format (f4.1) rings.rwl rings.dia
ring-width list|rw.lst|bom fifo pipe stdin|--pith --format (i2) --lists rw.lst off.lst
offset list|off.lst|bom fifo pipe stdin|--pith --format (i2) --lists rw.lst off.lst
ring-width file of a list|heid.fh|bom fifo pipe stdin|--pith --format (i2) --lists rw.lst off.lst
dialogue decade|rings.rwl|bom fifo pipe|dialogue $(single rings.rwl rings.pth 1 '(i2)')
dialogue decade without a title|untitled.rwl|bom fifo pipe|dialogue $(single untitled.rwl rings.pth 1 '(i2)')
dialogue Heidelberg|heid.fh|bom fifo pipe|dialogue $(single heid.fh rings.pth 1 '(i2)')
dialogue compact|comp.rwl|bom fifo pipe|dialogue $(single comp.rwl rings.pth 1 '(i2)')
dialogue CSV|table.csv|bom fifo pipe|dialogue $(single table.csv rings.pth 1 '(i2)')
dialogue decade blocks|block.rwl|bom fifo pipe|dialogue $(single block.rwl block.pi 1 '(i2)')
dialogue pith offsets|rings.pth|bom fifo pipe|dialogue $(single rings.rwl rings.pth 1 '(i2)')
dialogue diameter offsets|rings.dia|bom fifo pipe|dialogue $(single rings.rwl rings.dia 2 '(f4.1)')
dialogue ring-width list|rw.lst|bom fifo pipe|dialogue $lists
dialogue offset list|off.lst|bom fifo pipe|dialogue $lists
dialogue ring-width file of a list|table.csv|bom fifo pipe|dialogue $lists
EOT
)

while IFS='|' read -r name input ways run; do
  answers=""
  args=()
  if [ "${run%% *}" = dialogue ]; then
    answers=${run#dialogue }
  else
    read -r -a args <<< "$run"
  fi
  one plain "$input" "$answers" plain "${args[@]}"
  if [ "$(cat "$top/plain/.status")" != 0 ]; then
    echo "FAIL $name: the plain run ends with status $(cat "$top/plain/.status")"
    head -3 "$top/plain/.stderr"
    fails=1
    continue
  fi
  for way in $ways; do
    one "$way" "$input" "$answers" other "${args[@]}"
    compare "$name, $way"
  done
done <<< "$cases"

# Named as they are, standard input and a process substitution give the
# plain run's result but for the name it shows in its first line.
one plain rings.rwl "" plain --pith --format '(i2)' --output-dir out rings.rwl rings.pth
(
  cd "$top/other" || exit 1
  timeout 60 "$prog" --pith --format '(i2)' --output-dir out /dev/stdin rings.pth < rings.rwl > .stdout 2>&1
  echo $? > .status
  timeout 60 "$prog" --pith --format '(i2)' --output-dir out2 <(cat rings.rwl) <(cat rings.pth) >> .stdout 2>&1
  echo $? >> .status
  # Without an output directory the result of a pipe or device goes here,
  # named after its last component, never beside it in /dev.
  mkdir here && cd here || exit 1
  timeout 60 "$prog" --pith --format '(i2)' /dev/stdin ../rings.pth < ../rings.rwl >> ../.stdout 2>&1
  echo $? >> ../.status
)
problem=""
[ "$(tr '\n' ' ' < "$top/other/.status")" = "0 0 0 " ] || problem="status $(tr '\n' ' ' < "$top/other/.status")"
[ -e /dev/stdin_BAI ] && problem="$problem; /dev/stdin_BAI written"
for r in "$top"/other/out/stdin_BAI "$top"/other/out2/*_BAI "$top"/other/here/stdin_BAI; do
  cmp -s <(tail -n +2 "$r") <(tail -n +2 "$top/plain/out/rings_BAI") || problem="$problem; $r differs"
done
if [ -z "$problem" ]; then
  echo "ok   /dev/stdin and a process substitution by their names"
else
  echo "FAIL /dev/stdin and a process substitution by their names: $problem"
  cat "$top/other/.stdout"
  fails=1
fi
exit $fails

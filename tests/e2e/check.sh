#!/usr/bin/env bash
# Runs the program on one transcript case and compares everything it leaves.
#
# A case directory holds:
#   input          what the user types (standard input)
#   args           optional: the command-line arguments, one a line
#   files/         input files, copied into a scratch directory first
#   setup          optional shell script run in the scratch directory first;
#                  it may write .input there, used instead of input (for
#                  inputs too big to commit; it may be a link to a device)
#   limits         optional shell lines run just before the program, in its
#                  shell: ulimit and export lines (an address-space limit,
#                  ulimit -v, is left out in the sanitizer build)
#   ends-display   optional, with screen: the case ends its X server itself
#   screen         optional: run under a virtual X server, pressing Return in
#                  each plot window as it appears; without it DISPLAY is unset.
#                  A screen file that is not empty is a shell script run in the
#                  scratch directory instead of the pressing, with the file that
#                  marks the program's end ($1), the program's process id ($2)
#                  and the X server's ($3); files it leaves can be expected
#   expect/stdout, expect/stderr, expect/status
#                  written for the default capacities: the start-up line of
#                  capacities and placeholders such as @MAX_YEAR+1@ become the
#                  build's numbers (settings.sh); setup scripts see MAX_SERIES,
#                  MAX_YEAR and MAX_FILES
#   expect/files/  files that must exist afterwards, byte for byte; plots
#                  (PostScript, PDF, PNG) by what they show (shown.sh)
#   expect/absent  optional: names, one a line, that must not exist afterwards
#   expect/listing optional: every file and directory there afterwards, one
#                  path a line, sorted; nothing else may have been written
set -u
prog=$(realpath "$1")
case_dir=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/settings.sh"
build_settings "$prog"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
[ -d "$case_dir/files" ] && cp -R "$case_dir/files/." "$work/"
cd "$work" || exit 1
[ -f "$case_dir/setup" ] && sh "$case_dir/setup"
input=/dev/null
[ -f "$case_dir/input" ] && input="$case_dir/input"
[ -e "$work/.input" ] && input="$work/.input"
args=()
[ -f "$case_dir/args" ] && mapfile -t args < "$case_dir/args"
limits=/dev/null
if [ -f "$case_dir/limits" ]; then
  limits=$work/.limits
  if [ -n "${LORVAK_SANITIZED:-}" ]; then grep -v 'ulimit -v' "$case_dir/limits"; else cat "$case_dir/limits"; fi > "$limits"
fi

if [ -f "$case_dir/screen" ]; then
  cat > "$work/.press.sh" <<'SH'
# Presses Return in every plot window that shows up, until told to stop.
while [ ! -f "$1" ]; do
  for w in $(xdotool search --name '^PLplot' 2>/dev/null); do
    sleep 0.3; xdotool key --window "$w" Return 2>/dev/null
  done
  sleep 0.2
done
SH
  [ -s "$case_dir/screen" ] && cp "$case_dir/screen" "$work/.press.sh"
  # A virtual X server of this case's own: it picks a free display itself
  # (-displayfd), so that cases run at the same time never share one.
  if [ -f "$case_dir/ends-display" ]; then
    # A case that ends its X server while its program runs on takes a number
    # far above those -displayfd hands out, so that no case started
    # meanwhile gets the freed display and windows of this program.
    for _ in $(seq 50); do
      n=$((700 + RANDOM % 300))
      Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp 2> /dev/null &
      xpid=$!
      # Ours once its lock names it and its socket is there.
      for _ in $(seq 100); do
        kill -0 "$xpid" 2> /dev/null || break
        if [ "$(tr -d ' \n' 2> /dev/null < "/tmp/.X$n-lock")" = "$xpid" ] && [ -S "/tmp/.X11-unix/X$n" ]; then
          echo "$n" > "$work/.display"
          break 2
        fi
        sleep 0.05
      done
      kill "$xpid" 2> /dev/null
    done
  else
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$work/.display" 2> /dev/null &
    xpid=$!
    for _ in $(seq 200); do [ -s "$work/.display" ] && break; sleep 0.05; done
  fi
  cat > "$work/.screen.sh" <<SH
(. "$limits"; exec "$prog" "\$@" < "$input" > "$work/.stdout" 2> "$work/.stderr") &
pid=\$!
sh "$work/.press.sh" "$work/.done" \$pid $xpid &
wait \$pid
echo \$? > "$work/.status"
touch "$work/.done"; wait
SH
  DISPLAY=:$(cat "$work/.display") timeout 300 sh "$work/.screen.sh" "${args[@]}"
  kill "$xpid" 2> /dev/null
  wait "$xpid" 2> /dev/null
  rm -f "$work/.screen.sh" "$work/.press.sh" "$work/.done" "$work/.display" "$work/.limits"
else
  # Without a screen file a case has no display, whatever the caller has.
  (. "$limits"; exec timeout 300 env -u DISPLAY "$prog" "${args[@]}" < "$input" > "$work/.stdout" 2> "$work/.stderr")
  echo $? > "$work/.status"
  rm -f "$work/.limits"
fi

fails=0
compare() {  # expected actual label; a pipe is read into a file first
  local want=$1 got=$2
  [ -f "$want" ] || { want=$work/.want; cat "$1" > "$want"; }
  [ -f "$got" ] || { got=$work/.got; cat "$2" > "$got"; }
  if ! cmp -s "$want" "$got"; then
    echo "--- $3 differs (expected vs actual):"
    diff -a "$want" "$got" | head -40
    fails=1
  fi
  rm -f "$work/.want" "$work/.got"
}
exp=$case_dir/expect
[ -f "$exp/stdout" ] && compare <(for_build "$exp/stdout") "$work/.stdout" stdout
if [ -f "$exp/stderr" ]; then compare <(for_build "$exp/stderr") "$work/.stderr" stderr
elif [ -s "$work/.stderr" ]; then echo "--- unexpected stderr:"; head -20 "$work/.stderr"; fails=1; fi
want_status=0
[ -f "$exp/status" ] && want_status=$(cat "$exp/status")
got_status=$(cat "$work/.status")
if [ "$want_status" != "$got_status" ]; then echo "--- exit status $got_status, expected $want_status"; fails=1; fi
if [ -d "$exp/files" ]; then
  while IFS= read -r -d '' f; do
    rel=${f#"$exp/files/"}
    if [ ! -f "$work/$rel" ]; then echo "--- missing file $rel"; fails=1; continue; fi
    case "$rel" in
      *.ps|*.PS|*.eps|*.EPS|*.pdf|*.PDF|*.png|*.PNG)
        if ! why=$("$here/shown.sh" "$f" "$work/$rel"); then
          echo "--- $rel $why"
          fails=1
        fi ;;
      *) compare "$f" "$work/$rel" "$rel" ;;
    esac
  done < <(find "$exp/files" -type f -print0)
fi
# Whatever the run came to, no temporary file of an output is left.
left=$(find . -name '.*.tmp-*' | head -5)
if [ -n "$left" ]; then echo "--- temporary files left: $left"; fails=1; fi
if [ -f "$exp/absent" ]; then
  while IFS= read -r rel; do
    if [ -n "$rel" ] && [ -e "$work/$rel" ]; then echo "--- file $rel should not exist"; fails=1; fi
  done < "$exp/absent"
fi
if [ -f "$exp/listing" ]; then
  find . -mindepth 1 ! -name '.stdout' ! -name '.stderr' ! -name '.status' ! -name '.input' \
    ! -name '.listing' | sed 's|^\./||' | LC_ALL=C sort > .listing
  compare "$exp/listing" .listing listing
fi
# For refreshing a case by hand: LORVAK_KEEP=dir keeps what the run left.
if [ -n "${LORVAK_KEEP:-}" ]; then rm -rf "$LORVAK_KEEP"; cp -R "$work" "$LORVAK_KEEP"; fi
exit $fails

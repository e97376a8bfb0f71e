# A large job for the scripts that drive several runs; sourced, not run.

# A complaint, and the script's exit status to be 1.
fails=0
bad() { echo "--- $*"; fails=1; }

# Into a scratch directory of its own, removed at the end.
scratch() {
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  cd "$work" || exit 1
}

# job DIR PAIRS SHIFT [SERIES YEARS]: in DIR, PAIRS pairs of list mode sharing
# one ring-width file of SERIES series (100) of YEARS years (2000), widths
# shifted by SHIFT hundredths, and one offset file, under names of their own
# (hard links); rw.lst and pi.lst.
job() {
  mkdir -p "$1"
  awk -v shift="$3" -v series="${4:-100}" -v last=$((10 + ${5:-2000})) 'BEGIN {
    for (s = 1; s <= series; s++) {
      id = sprintf("S%03d", s)
      line = sprintf("%-8s%4d", id, 11)
      for (y = 11; y <= last; y++) {
        if (y > 11 && y % 10 == 0) { print line; line = sprintf("%-8s%4d", id, y) }
        line = line sprintf("%6d", 50 + shift + (s * 7 + y * 13) % 150)
      }
      print line "   999"
    }
  }' > "$1/r01.rw"
  awk -v series="${4:-100}" 'BEGIN { for (s = 1; s <= series; s++) printf("%2d\n", s % 7) }' > "$1/p01.pi"
  : > "$1/rw.lst"
  : > "$1/pi.lst"
  for i in $(seq -w 1 "$2"); do
    [ "$i" = 01 ] || { ln "$1/r01.rw" "$1/r$i.rw"; ln "$1/p01.pi" "$1/p$i.pi"; }
    echo "r$i.rw" >> "$1/rw.lst"
    echo "p$i.pi" >> "$1/pi.lst"
  done
}

# job_outputs PAIRS: the names a run of the job writes.
job_outputs() {
  printf '%s' "BAm2.out BAIcm2.out RRWmm.out"
  for i in $(seq -w 1 "$1"); do printf ' %s' "r${i}_BAI"; done
}

# job_answers PAIRS LAYOUT: list mode, pith estimates, the layout (1 column,
# 2 decade), then Return at each pair's plot menu.
job_answers() {
  printf '\nt\nrw.lst\npi.lst\n1\n(i2)\n%s\n' "$2"
  for _ in $(seq "$1"); do echo; done
}

# until_prompted FILE: until the console a run writes to FILE shows the first
# prompt of the dialogue; the run has set up its handling of signals by then.
until_prompted() {
  for _ in $(seq 1000); do
    grep -q 'Hit RETURN' "$1" 2> /dev/null && return
    sleep 0.01
  done
}

# old_and_new OUTPUTS: the sums of each output in old/ and new/ (old_sum,
# new_sum), which must differ; each earlier file linked here from old/, and
# new/ removed.
old_and_new() {
  declare -gA old_sum new_sum
  local f
  for f in $1; do
    old_sum[$f]=$(md5sum < "old/$f")
    new_sum[$f]=$(md5sum < "new/$f")
    [ "${old_sum[$f]}" != "${new_sum[$f]}" ] || { echo "--- $f: old and new alike"; exit 1; }
    ln "old/$f" "$f"
  done
  rm -rf new
}

# reached PID K: until the run has begun the result of pair k (its temporary
# file is there, or the result is no longer the earlier one), or has ended.
reached() {
  local name
  name=$(printf 'r%02d_BAI' "$2")
  for _ in $(seq 5000); do
    kill -0 "$1" 2> /dev/null || return
    ls -A | grep -q "^\.$name\.tmp" && return
    [ "$name" -ef "old/$name" ] || return
    sleep 0.002
  done
}

# A large job for the scripts that drive several runs; sourced, not run.

# Into a scratch directory of its own, removed at the end.
scratch() {
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  cd "$work" || exit 1
}

# job DIR PAIRS SHIFT: in DIR, PAIRS pairs of list mode sharing one ring-width
# file of 100 series of 2000 years (widths shifted by SHIFT hundredths) and
# one offset file, under names of their own (hard links); rw.lst and pi.lst.
job() {
  mkdir -p "$1"
  awk -v shift="$3" 'BEGIN {
    for (s = 1; s <= 100; s++) {
      id = sprintf("S%03d", s)
      line = sprintf("%-8s%4d", id, 11)
      for (y = 11; y <= 2010; y++) {
        if (y > 11 && y % 10 == 0) { print line; line = sprintf("%-8s%4d", id, y) }
        line = line sprintf("%6d", 50 + shift + (s * 7 + y * 13) % 150)
      }
      print line "   999"
    }
  }' > "$1/r01.rw"
  awk 'BEGIN { for (s = 1; s <= 100; s++) printf("%2d\n", s % 7) }' > "$1/p01.pi"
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

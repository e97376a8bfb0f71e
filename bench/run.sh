#!/bin/sh
# Whole-run benchmarks: build/lorvak on the synthetic jobs of gen.py, beside
# two baselines measured in the same run on the same machine:
#   floor    copying the job's input bytes and writing as many output bytes
#            as the run wrote (cat and head), the least any program could do;
#   fortran  fbase.f90, the same records through a Fortran runtime's
#            formatted I/O (Column-layout jobs only; skipped without gfortran).
# Prints the median of RUNS runs (default 5) of each, the ratios, and PASS or
# MISS for each target. A miss is reported, never an error: the exit status
# is 0 whenever the figures could be taken.
#
# Environment: RUNS (runs per figure), SEED (generator seed, default 1),
# LORVAK (the program, default build/lorvak), MICRO=0 skips the
# micro-benchmarks, JOBS (space-separated subset of the jobs).
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
prog=${LORVAK:-$root/build/lorvak}
micro=$root/build/bench/micro
rtime=$root/build/bench/rtime
out=$here/out
runs=${RUNS:-5}
seed=${SEED:-1}
jobs=${JOBS:-"full-col full-dec typical cap25 cap50"}

[ -x "$prog" ] || { echo "no program at $prog: run 'make build' first"; exit 1; }
[ -x "$rtime" ] || { echo "no timing wrapper at $rtime: run 'make build' first"; exit 1; }
mkdir -p "$out/bin"

# Jobs: regenerated when the seed or the generator changed.
stamp="$seed $(cksum < "$here/gen.py")"
if [ ! -f "$out/jobs/stamp" ] || [ "$(cat "$out/jobs/stamp")" != "$stamp" ]; then
  echo "Generating jobs (seed $seed) ..."
  rm -rf "$out/jobs"
  python3 "$here/gen.py" "$out/jobs" "$seed"
  echo "$stamp" > "$out/jobs/stamp"
fi

fortran=""
if command -v gfortran >/dev/null 2>&1; then
  if [ ! -x "$out/bin/fbase" ] || [ "$here/fbase.f90" -nt "$out/bin/fbase" ]; then
    gfortran -O2 -o "$out/bin/fbase" "$here/fbase.f90"
  fi
  fortran=$out/bin/fbase
else
  echo "note: gfortran not found, the Fortran baseline is skipped"
fi

# A scratch directory with links to the job's inputs and nothing else.
scratch() {
  s=$out/scratch/$1
  rm -rf "$s"
  mkdir -p "$s"
  for f in "$out/jobs/$1"/*; do
    [ "$(basename "$f")" = answers ] || ln -s "$f" "$s/"
  done
  echo "$s"
}
clean() { find "$1" -maxdepth 1 -type f -delete; }
# Bytes of the regular files in a directory: what a run wrote there.
written() { find "$1" -maxdepth 1 -type f -printf '%s\n' | awk '{s+=$1} END {print s+0}'; }
# Bytes of a job's input files.
inputs() { find -L "$1" -maxdepth 1 -type f ! -name answers ! -name stamp -printf '%s\n' | awk '{s+=$1} END {print s+0}'; }

# time_runs DIR CMD...: runs CMD in DIR RUNS times after one warm-up, each
# from a directory with no outputs; prints "wall cpu peak_kib" medians
# (peak: the largest of the runs).
time_runs() {
  d=$1
  shift
  rm -f "$d/../samples"
  i=0
  while [ "$i" -le "$runs" ]; do
    clean "$d"
    # Run 0 warms the page cache and is not counted.
    if [ "$i" -gt 0 ]; then
      (cd "$d" && "$rtime" "$d/../samples" "$@")
    else
      (cd "$d" && "$@")
    fi
    i=$((i + 1))
  done
  h=$(( (runs + 1) / 2 ))
  printf '%s %s %s\n' \
    "$(cut -d' ' -f1 "$d/../samples" | sort -n | sed -n "${h}p")" \
    "$(awk '{printf "%.3f\n", $2 + $3}' "$d/../samples" | sort -n | sed -n "${h}p")" \
    "$(cut -d' ' -f4 "$d/../samples" | sort -n | tail -n 1)"
}

echo
echo "Machine: $(nproc) CPUs, $(grep -m1 'model name' /proc/cpuinfo | sed 's/.*: //'), $runs runs per figure (median)"
echo "Program: $prog"
echo
printf '%-9s %8s %8s %8s %8s %8s | %8s %6s | %8s %6s\n' \
  job "wall s" "cpu s" "peak MiB" "in MB" "out MB" "floor s" ratio "fortran" ratio
res=$out/results
: > "$res"
for j in $jobs; do
  s=$(scratch "$j")
  set -- $(time_runs "$s" sh -c 'exec "$0" < "$1" > console.out' "$prog" "$out/jobs/$j/answers")
  wall=$1 cpu=$2 peak=$3
  nout=$(written "$s")
  nin=$(inputs "$out/jobs/$j")
  # The floor writes one file of the same size.
  set -- $(time_runs "$s" sh -c 'cat -- *.rwl *.pth *.lst > /dev/null && head -c "$0" /dev/zero > floor.out' "$nout")
  floor=$1
  fw=-
  if [ -n "$fortran" ] && [ "$(sed -n 7p "$out/jobs/$j/answers")" = 1 ]; then
    set -- $(time_runs "$s" "$fortran")
    fw=$1
    fout=$(written "$s")
    # Same records, same bytes (the console aside): else the comparison is void.
    [ "$fout" -le "$nout" ] || echo "note: $j: fortran wrote $fout bytes, lorvak $nout"
  fi
  clean "$s"
  echo "$j $wall $cpu $peak $nin $nout $floor $fw" >> "$res"
  awk -v j="$j" -v w="$wall" -v c="$cpu" -v p="$peak" -v i="$nin" -v o="$nout" -v f="$floor" -v g="$fw" 'BEGIN {
    printf "%-9s %8.3f %8.3f %8.1f %8.1f %8.1f | %8.3f %5.2fx | ", j, w, c, p / 1024, i / 1e6, o / 1e6, f, w / f
    if (g == "-") printf "%8s %6s\n", "-", "-"; else printf "%8.3f %5.3fx\n", g, w / g
  }'
done

echo
echo "Targets:"
awk '
  function verdict(ok) { return ok ? "PASS" : "MISS" }
  { wall[$1] = $2; peak[$1] = $4; floor[$1] = $7; fw[$1] = $8; if ($4 > maxpeak) maxpeak = $4 }
  END {
    if ("full-col" in wall) {
      r = wall["full-col"] / floor["full-col"]
      printf "  %s full-col wall time at most 2x the I/O floor: %.2fx\n", verdict(r <= 2), r
      if (fw["full-col"] != "-") {
        r = wall["full-col"] / fw["full-col"]
        printf "  %s full-col wall time at most 1/10 of the Fortran baseline: %.3fx\n", verdict(r <= 0.1), r
      } else print "  ---- Fortran baseline skipped"
    }
    printf "  %s peak memory at most 16 MiB in every job: largest %.1f MiB\n", verdict(maxpeak <= 16384), maxpeak / 1024
    # Linear growth: cost per series-year at 25 % and 50 % within 25 % of
    # the cost at full capacity.
    if (("cap25" in wall) && ("cap50" in wall) && ("full-col" in wall)) {
      u = wall["full-col"]
      a = wall["cap25"] / (0.25 * u); b = wall["cap50"] / (0.5 * u)
      ok = a >= 0.75 && a <= 1.25 && b >= 0.75 && b <= 1.25
      printf "  %s linear growth: time per series-year at 25 %% and 50 %% is %.2f and %.2f of that at 100 %%\n", verdict(ok), a, b
    }
  }' "$res"

if [ "${MICRO:-1}" != 0 ]; then
  echo
  if [ -x "$micro" ]; then
    echo "Micro-benchmarks ($micro):"
    if [ "$runs" -gt 1 ]; then
      "$micro" --benchmark_repetitions="$runs" --benchmark_report_aggregates_only=true \
        2>/dev/null | grep -E '_median|^Benchmark|^---'
    else
      "$micro" 2>/dev/null
    fi
  else
    echo "note: no micro-benchmarks at $micro (build with 'make build')"
  fi
fi

#!/bin/sh
# Whole-run benchmarks: build/lorvak on the synthetic jobs of gen.py, beside
# the baselines measured in the same run on the same machine:
#   floor    floor.c: reads every input file of the job and writes files of
#            exactly the sizes the run wrote, 64 KiB a write; the least any
#            program doing the job could take;
#   fortran  fbase.f90, the same records through a Fortran runtime's
#            formatted I/O (full-col and typical; skipped without gfortran);
#   batch    the full-col job through the command line, when the program
#            has one (probed with --version), with --jobs 4.
# The archive job (BENCH_ARCHIVE_PAIRS pairs, 10,000 unless told) runs in
# batch mode only, with --jobs 1, 2 and 4, beside its floor, and with 4 jobs
# on its first 10 % and 50 % of pairs too; its outputs, the console's
# included, must be the same for every --jobs, and their md5 (that of their
# sorted listing, one line of the reference for each count of pairs and
# layout) the reference's. A program that refuses so many pairs is reported
# with its message and misses the archive's targets.
# Every program writes into a directory whose outputs were removed
# beforehand (untimed); the programs take turns run by run, after one
# warm-up run each, and each figure is the median of RUNS runs. Prints the
# table of every job, the targets with PASS or MISS, and whether the result,
# summary and console files are byte-identical to bench/reference.md5. A
# miss is reported, never an error: the exit status is 0 whenever the
# figures could be taken.
#
# Environment: RUNS (runs per figure, default 5), SEED (generator seed,
# default 1; the reference is for seed 1), LORVAK (the program, default
# build/lorvak), BENCH_JOBS (space-separated subset of the jobs; JOBS is the
# build's parallelism), BENCH_ARCHIVE_PAIRS (pairs of the archive job, default
# 10000), BENCH_ARCHIVE_LAYOUT (decade, the default, or column: its result
# files in Column layout are about seven times the input), MICRO=0 skips the
# micro-benchmarks, REFERENCE=update rewrites the lines of bench/reference.md5
# of the jobs checked in this run from their files (after a change that is
# meant to change them).
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
prog=${LORVAK:-$root/build/lorvak}
micro=$root/build/bench/micro
rtime=$root/build/bench/rtime
out=$here/out
ref=$here/reference.md5
runs=${RUNS:-5}
seed=${SEED:-1}
jobs=${BENCH_JOBS:-"full-col full-dec typical cap25 cap50 archive"}
checked="full-col full-dec typical"
apairs=${BENCH_ARCHIVE_PAIRS:-10000}
alayout=${BENCH_ARCHIVE_LAYOUT:-decade}
akey=archive-$apairs-$alayout
has_job() { case " $jobs " in *" $1 "*) return 0 ;; esac; return 1; }

[ -x "$prog" ] || { echo "no program at $prog: run 'make build' first"; exit 1; }
[ -x "$rtime" ] || { echo "no timing wrapper at $rtime: run 'make build' first"; exit 1; }
mkdir -p "$out/bin" "$out/samples"

# Jobs: regenerated when the seed or the generator changed.
stamp="$seed $(cksum < "$here/gen.py")"
if [ ! -f "$out/jobs/stamp" ] || [ "$(cat "$out/jobs/stamp")" != "$stamp" ]; then
  echo "Generating jobs (seed $seed) ..."
  rm -rf "$out/jobs"
  python3 "$here/gen.py" "$out/jobs" "$seed"
  echo "$stamp" > "$out/jobs/stamp"
fi
if has_job archive; then
  astamp="$seed $apairs $(cksum < "$here/gen.py")"
  if [ ! -f "$out/jobs/archive/stamp" ] || [ "$(cat "$out/jobs/archive/stamp")" != "$astamp" ]; then
    echo "Generating the archive job ($apairs pairs, seed $seed) ..."
    rm -rf "$out/jobs/archive"
    python3 "$here/gen.py" --archive "$apairs" "$out/jobs" "$seed"
    echo "$astamp" > "$out/jobs/archive/stamp"
  fi
fi

floor=$out/bin/floor
if [ ! -x "$floor" ] || [ "$here/floor.c" -nt "$floor" ]; then
  ${CC:-cc} -O2 -o "$floor" "$here/floor.c"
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
# Batch mode: a program without a command line runs the dialogue, which
# fails at once on an empty standard input.
batch=""
if timeout 10 "$prog" --version < /dev/null > /dev/null 2>&1; then batch=1; fi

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
inputs() { find -L "$1" -maxdepth 1 -type f ! -name stamp -printf '%s\n' | awk '{s+=$1} END {print s+0}'; }
# The floor's manifest: every input of job $1, then every file the run left in $2.
manifest() {
  find -L "$out/jobs/$1" -maxdepth 1 -type f ! -name stamp -printf 'r %p\n' | sort
  find "$2" -maxdepth 1 -type f -printf 'w %s %p\n' | sort
}
# "md5  file" for the regular files of a directory, sorted; console.out left
# out when $2 is "noconsole".
sums() {
  (cd "$1" && find . -maxdepth 1 -type f ! -name "${2:-/}" -printf '%f\n' | LC_ALL=C sort |
    xargs -r -d '\n' md5sum)
}
# Compares the files of $2 with the reference of job $1; prints a verdict.
same_bytes() {
  if [ "$seed" != 1 ]; then
    echo "not checked (the reference is for SEED=1)"
    return
  fi
  want=$(grep " $1/" "$ref" 2>/dev/null | sed "s| $1/| |" | LC_ALL=C sort -k2)
  if [ -z "$want" ]; then
    echo "no reference (REFERENCE=update sh bench/run.sh)"
    return
  fi
  got=$(sums "$2" "${3:-/}")
  [ "${3:-}" = console.out ] && want=$(echo "$want" | grep -v ' console.out$')
  if [ "$got" = "$want" ]; then
    echo "identical ($(echo "$got" | wc -l) files, md5 $(echo "$got" | md5sum | cut -c1-32))"
  else
    echo "DIFFERENT: $(printf '%s\n%s\n' "$got" "$want" | sort | uniq -u | awk '{print $2}' | sort -u | tr '\n' ' ')"
  fi
}

median() { sort -n | sed -n "$(( (runs + 1) / 2 ))p"; }
# stats FILE: "wall cpu peak_kib", medians of the samples (peak: the largest).
stats() {
  printf '%s %s %s\n' "$(cut -d' ' -f1 "$1" | median)" \
    "$(awk '{printf "%.3f\n", $2 + $3}' "$1" | median)" \
    "$(cut -d' ' -f4 "$1" | sort -n | tail -n 1)"
}

# The command of each program on job $1, run in its scratch directory.
answers() { sed -n "$2p" "$out/jobs/$1/answers"; }
command_of() {
  case $2 in
    lorvak) echo "sh -c 'exec \"\$0\" < \"\$1\" > console.out' $prog $out/jobs/$1/answers" ;;
    floor) echo "$floor $out/samples/$1.manifest" ;;
    fortran) echo "$fortran" ;;
    batch)
      kind=--pith
      [ "$(answers "$1" 5)" = 2 ] && kind=--diameter
      echo "sh -c 'exec \"\$0\" $kind --format \"\$1\" --layout column --jobs ${3:-4} --lists rw.lst off.lst > console.out' $prog '$(answers "$1" 6)'"
      ;;
  esac
}
run_in() {
  d=$1
  shift
  clean "$d"
  (cd "$d" && eval "$@")
}

echo
echo "Machine: $(nproc) CPUs, $(grep -m1 'model name' /proc/cpuinfo | sed 's/.*: //'), $runs runs per figure (median)"
echo "Load: $(uptime | sed 's/.*load average/load average/')"
echo "Program: $prog$([ -n "$batch" ] || echo ' (no batch mode)')"
[ "$runs" -ge 5 ] || echo "note: fewer than 5 runs per figure: the verdicts below are only indicative"
echo
res=$out/results
: > "$res"
bytes=$out/bytes
: > "$bytes"
if [ "${REFERENCE:-}" = update ]; then : > "$ref.new"; fi
# One line of the table: job wall cpu peak_kib in_bytes out_bytes floor fortran
table_row() {
  awk -v j="$1" -v w="$2" -v c="$3" -v p="$4" -v i="$5" -v o="$6" -v f="$7" -v g="$8" 'BEGIN {
    printf "%-11s %8.3f %8.3f %8.1f %8.1f %8.1f | %8.3f %5.2fx | ", j, w, c, p / 1024, i / 1e6, o / 1e6, f, w / f
    if (g == "-") printf "%8s %6s\n", "-", "-"; else printf "%8.3f %5.3fx\n", g, w / g
  }'
}
printf '%-11s %8s %8s %8s %8s %8s | %8s %6s | %8s %6s\n' \
  job "wall s" "cpu s" "peak MiB" "in MB" "out MB" "floor s" ratio "fortran" ratio
for j in $jobs; do
  [ "$j" != archive ] || continue
  s=$(scratch "$j")
  # The warm-up run of the program: its files are the ones checked, and
  # the floor writes files of their sizes.
  run_in "$s" "$(command_of "$j" lorvak)"
  nout=$(written "$s")
  nin=$(inputs "$out/jobs/$j")
  manifest "$j" "$s" > "$out/samples/$j.manifest"
  case " $checked " in
    *" $j "*)
      echo "$j $(same_bytes "$j" "$s")" >> "$bytes"
      if [ "${REFERENCE:-}" = update ]; then sums "$s" | sed "s|  |  $j/|" >> "$ref.new"; fi
      ;;
  esac
  progs="floor lorvak"
  if [ -n "$fortran" ] && { [ "$j" = full-col ] || [ "$j" = typical ]; }; then progs="$progs fortran"; fi
  if [ -n "$batch" ] && [ "$j" = full-col ]; then
    progs="$progs batch"
    for n in 1 2 4 8; do
      run_in "$s" "$(command_of "$j" batch "$n")"
      echo "$j batch --jobs $n: $(same_bytes "$j" "$s" console.out)" >> "$bytes"
    done
  fi
  for p in $progs; do
    rm -f "$out/samples/$j.$p"
    [ "$p" = lorvak ] || run_in "$s" "$(command_of "$j" "$p")"
  done
  i=1
  while [ "$i" -le "$runs" ]; do
    for p in $progs; do
      run_in "$s" "$rtime $out/samples/$j.$p $(command_of "$j" "$p")"
      if [ "$p" = fortran ] && [ "$i" = 1 ]; then
        # Same records, same bytes (the console aside): else the comparison is void.
        fout=$(written "$s")
        [ "$fout" -le "$nout" ] || echo "note: $j: fortran wrote $fout bytes, lorvak $nout"
      fi
    done
    i=$((i + 1))
  done
  clean "$s"
  set -- $(stats "$out/samples/$j.lorvak")
  wall=$1 cpu=$2 peak=$3
  set -- $(stats "$out/samples/$j.floor")
  fl=$1
  fw=- bw=- bp=-
  if [ -f "$out/samples/$j.fortran" ] && [ -n "$fortran" ]; then set -- $(stats "$out/samples/$j.fortran"); fw=$1; fi
  if [ -n "$batch" ] && [ -f "$out/samples/$j.batch" ]; then set -- $(stats "$out/samples/$j.batch"); bw=$1 bp=$3; fi
  echo "$j $wall $cpu $peak $nin $nout $fl $fw $bw $bp" >> "$res"
  table_row "$j" "$wall" "$cpu" "$peak" "$nin" "$nout" "$fl" "$fw"
done

# The archive job: batch runs in the job's directory, whose lists name the
# files there, writing into the scratch directory by a relative name, so that
# the console lines are the same wherever the tree lies.
if has_job archive; then
  a=$out/jobs/archive
  as=$out/scratch/archive
  mkdir -p "$as"
  rel=../../scratch/archive
  # $1: --jobs; $2: the lists' suffix: "" for all pairs, -10 or -50 for the first 10 % or 50 %.
  acmd() {
    echo "sh -c 'exec \"\$0\" --pith --format \"(i4)\" --layout $alayout --output-dir $rel --jobs $1 --lists rw${2:-}.lst off${2:-}.lst > $rel/console.out 2> ../../samples/archive.err' $prog"
  }
  arun() { clean "$as"; (cd "$a" && eval "$@"); }
  # The md5 of the sorted listing of the archive's outputs.
  alisting() { sums "$as" | md5sum | cut -c1-32; }
  refused=""
  if [ -z "$batch" ]; then
    refused="no batch mode"
  elif ! arun "$(acmd 4)"; then
    refused="refused: $(head -n 1 "$out/samples/archive.err" | sed 's/^ *//')"
  fi
  if [ -n "$refused" ]; then
    echo "archive $apairs refused" >> "$res"
    echo "archive ($apairs pairs): $refused" >> "$bytes"
    printf '%-11s %s\n' archive "($apairs pairs) $refused"
  else
    nout=$(written "$as")
    nin=$(inputs "$a")
    nfiles=$(find "$as" -maxdepth 1 -type f | wc -l)
    manifest archive "$as" > "$out/samples/archive.manifest"
    got=$(alisting)
    want=$(grep " $akey/ " "$ref" 2>/dev/null | cut -c1-32 || true)
    if [ "$seed" != 1 ]; then
      verdict="not checked (the reference is for SEED=1)"
    elif [ -z "$want" ]; then
      verdict="no reference for $akey (REFERENCE=update sh bench/run.sh)"
    elif [ "$got" = "$want" ]; then
      verdict="identical ($nfiles files, md5 $got)"
    else
      verdict="DIFFERENT (md5 $got, the reference $want)"
    fi
    echo "archive ($apairs pairs, $alayout) --jobs 4: $verdict" >> "$bytes"
    if [ "${REFERENCE:-}" = update ]; then echo "$got  $akey/ ($nfiles files)" >> "$ref.new"; fi
    # The runs with 1 and 2 jobs: the same bytes, console included.
    for n in 1 2; do
      arun "$(acmd $n)"
      if [ "$(alisting)" = "$got" ]; then
        echo "archive --jobs $n: the same as --jobs 4" >> "$bytes"
      else
        echo "archive --jobs $n: DIFFERENT from --jobs 4" >> "$bytes"
      fi
    done
    arun "$floor $out/samples/archive.manifest"
    arun "$(acmd 4 -10)"
    arun "$(acmd 4 -50)"
    for p in floor j1 j2 j4 f10 f50; do rm -f "$out/samples/archive.$p"; done
    i=1
    while [ "$i" -le "$runs" ]; do
      arun "$rtime $out/samples/archive.floor $floor $out/samples/archive.manifest"
      for n in 1 2 4; do arun "$rtime $out/samples/archive.j$n $(acmd $n)"; done
      arun "$rtime $out/samples/archive.f10 $(acmd 4 -10)"
      arun "$rtime $out/samples/archive.f50 $(acmd 4 -50)"
      i=$((i + 1))
    done
    clean "$as"
    set -- $(stats "$out/samples/archive.floor")
    fl=$1
    for n in 1 2 4; do
      set -- $(stats "$out/samples/archive.j$n")
      echo "archive-j$n $1 $2 $3 $nin $nout $fl - - -" >> "$res"
      table_row "archive/j$n" "$1" "$2" "$3" "$nin" "$nout" "$fl" -
    done
    set -- $(stats "$out/samples/archive.f10")
    f10=$1
    set -- $(stats "$out/samples/archive.f50")
    echo "archive $apairs $f10 $1" >> "$res"
  fi
fi
if [ "${REFERENCE:-}" = update ]; then
  # The lines of the jobs checked in this run replaced, every other kept.
  for j in $checked; do
    if has_job "$j"; then sed -i "\| $j/|d" "$ref"; fi
  done
  if has_job archive; then sed -i "\| $akey/ |d" "$ref"; fi
  cat "$ref.new" >> "$ref"
  rm -f "$ref.new"
  echo "note: $ref: the lines of this run's jobs rewritten from its files"
fi

echo
echo "Targets (one run, medians of $runs, against the floor measured beside):"
echo
awk -v batch="$batch" '
  function verdict(ok) { return ok ? "PASS" : "MISS" }
  function row(job, target, figures, v) { printf "| %-31s | %-45s | %-44s | %-7s |\n", job, target, figures, v }
  $1 == "archive" { apairs = $2; if ($3 == "refused") refused = 1; else { f10 = $3; f50 = $4 } ; next }
  { wall[$1] = $2; peak[$1] = $4; fl[$1] = $7; fw[$1] = $8; bw[$1] = $9; bp[$1] = $10 }
  END {
    row("job", "target", "figures", "verdict")
    print "|---------------------------------|-----------------------------------------------|----------------------------------------------|---------|"
    t = "<= 3x floor, <= 0.04x Fortran, peak <= 16 MiB"
    if ("full-col" in wall) {
      r = wall["full-col"] / fl["full-col"]; m = peak["full-col"] / 1024
      if (fw["full-col"] != "-") {
        g = wall["full-col"] / fw["full-col"]
        row("full capacity, Column, dialogue", t, sprintf("%.2fx floor, %.3fx Fortran, %.1f MiB", r, g, m),
            verdict(r <= 3 && g <= 0.04 && m <= 16))
      } else row("full capacity, Column, dialogue", t, sprintf("%.2fx floor, no Fortran, %.1f MiB", r, m), "MISS")
      t = "<= 1.5x floor, peak <= 32 MiB"
      if (batch == "" || bw["full-col"] == "-") row("the same job in batch, 4 jobs", t, "(no batch mode)", "MISS")
      else {
        r = bw["full-col"] / fl["full-col"]; m = bp["full-col"] / 1024
        row("the same job in batch, 4 jobs", t, sprintf("%.3f s, %.2fx floor, %.1f MiB", bw["full-col"], r, m),
            verdict(r <= 1.5 && m <= 32))
      }
    } else row("full capacity, Column", t, "(job not run)", "----")
    t = "<= 3x its floor"
    if ("full-dec" in wall) {
      r = wall["full-dec"] / fl["full-dec"]
      row("full capacity, Decade", t, sprintf("%.3f s, %.2fx floor", wall["full-dec"], r), verdict(r <= 3))
    } else row("full capacity, Decade", t, "(job not run)", "----")
    t = "<= 2x its floor, peak <= 64 MiB"
    u = "time per pair within 15 %"
    if (apairs == "") {
      row("archive size, batch, 4 jobs", t, "(job not run)", "----")
      row("10, 50, 100 % of the archive", u, "(job not run)", "----")
    } else if (refused) {
      row("archive size, batch, 4 jobs", t, sprintf("(%d pairs refused by the program)", apairs), "MISS")
      row("10, 50, 100 % of the archive", u, "(refused)", "MISS")
    } else {
      w = wall["archive-j4"]; r = w / fl["archive-j4"]; m = peak["archive-j4"] / 1024
      row("archive size, batch, 4 jobs", t, sprintf("%d pairs, %.3f s, %.2fx floor, %.1f MiB", apairs, w, r, m),
          verdict(r <= 2 && m <= 64))
      a = (f10 / int(apairs / 10)) / (w / apairs); b = (f50 / int(apairs / 2)) / (w / apairs)
      hi = a > b ? a : b; hi = hi > 1 ? hi : 1; lo = a < b ? a : b; lo = lo < 1 ? lo : 1
      row("10, 50, 100 % of the archive", u, sprintf("%.3f : %.3f : 1 (spread %.1f %%)", a, b, 100 * (hi / lo - 1)),
          verdict(hi / lo <= 1.15))
    }
  }' "$res"

echo
echo "Bytes of the result, summary and console files against $(basename "$ref"):"
sed 's/^/  /' "$bytes"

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
echo
echo "Load: $(uptime | sed 's/.*load average/load average/')"

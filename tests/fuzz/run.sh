#!/bin/sh
# Builds the fuzz targets and runs each for SECONDS (default 60).
#   run.sh SECONDS          fuzz, growing build-fuzz/corpus/<target> from the seeds
#   run.sh SECONDS regress  run every committed input, then fuzz briefly from a
#                           throw-away corpus: an input that once failed must pass
# Findings land in build-fuzz/artifacts/. Exit status 1 when any target failed.
set -u
secs=${1:-60}
mode=${2:-fuzz}
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$root/build-fuzz
jobs=$(nproc 2>/dev/null || echo 2)
if [ ! -f "$out/CMakeCache.txt" ]; then
  CXX=clang++ cmake -S "$root" -B "$out" -DLORVAK_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null || exit 1
fi
cmake --build "$out" -j "$jobs" >/dev/null || exit 1
mkdir -p "$out/artifacts"
status=0
for t in fmt_read fmt_write trrw ld_read offsets decade decade_out roundtrip tridas offsets_table; do
  seeds=$root/tests/fuzz/$t
  if [ "$mode" = regress ]; then
    corpus=$(mktemp -d)
  else
    corpus=$out/corpus/$t
    mkdir -p "$corpus"
  fi
  # New inputs go to the first directory only: the seeds stay as committed.
  if "$out/fuzz_$t" -max_total_time="$secs" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
       -artifact_prefix="$out/artifacts/$t-" -print_final_stats=1 \
       "$corpus" "$seeds" > "$out/$t.log" 2>&1; then
    echo "fuzz $t: ok ($(grep -o 'cov: [0-9]* ft: [0-9]*' "$out/$t.log" | tail -1))"
  else
    echo "fuzz $t: FAILED, see $out/$t.log"
    grep -E 'ERROR|SUMMARY|Test unit written' "$out/$t.log" | head -5
    status=1
  fi
  [ "$mode" = regress ] && rm -rf "$corpus"
done
exit $status

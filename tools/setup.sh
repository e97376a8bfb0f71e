#!/bin/sh
# Installs the Debian packages a goal needs, and only the missing ones:
#   setup.sh run     the compiler, CMake, PLplot with its screen and file devices, X11,
#                    the XML parser (expat) for TRiDaS files
#   setup.sh test    that, and what the tests need
#   setup.sh bench   that, and what the benchmarks need
# Run as root it installs them; as another user it prints the apt-get line.
goal=${1:-run}
run="build-essential cmake pkg-config libplplot-dev plplot-driver-xwin plplot-driver-cairo libx11-dev libexpat1-dev"
# ImageMagick reads SVG only with its extra coders; the manual page is
# checked with groff and man; the text of saved PDF plots is read with
# pdftotext; R and pandas read the wide CSV files; GNU time measures a
# run's peak memory.
test="libgtest-dev xvfb xauth xdotool ghostscript imagemagick libmagickcore-6.q16-6-extra python3 clang groff-base man-db poppler-utils r-base-core python3-pandas time"
bench="gfortran libbenchmark-dev python3"
case $goal in
  run) pkgs=$run ;;
  test) pkgs="$run $test" ;;
  bench) pkgs="$run $bench" ;;
  *) echo "usage: setup.sh run|test|bench" >&2; exit 2 ;;
esac

missing() {
  m=""
  for p in $1; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || m="$m $p"
  done
  echo "$m"
}

install() {
  [ -z "$1" ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Run as root:"
    echo "  apt-get update && apt-get install -y --no-install-recommends$1"
    exit 1
  fi
  echo "Installing:$1"
  export DEBIAN_FRONTEND=noninteractive
  if [ -z "${updated:-}" ]; then apt-get update -qq || exit 1; updated=1; fi
  apt-get install -y -qq --no-install-recommends $1 || exit 1
}

install "$(missing "$pkgs")"
# The fuzzers need the sanitizer and fuzzer runtime of the clang installed.
if [ "$goal" = test ]; then
  v=$(clang --version 2>/dev/null | sed -n 's/.*clang version \([0-9]*\)\..*/\1/p' | head -1)
  [ -n "$v" ] && install "$(missing "libclang-rt-$v-dev")"
fi
exit 0

#!/bin/sh
# Installs the Debian packages the build and the tests need, and only the missing ones.
pkgs="build-essential cmake pkg-config libgtest-dev libbenchmark-dev libplplot-dev \
plplot-driver-xwin plplot-driver-cairo libx11-dev xvfb xauth xdotool ghostscript \
imagemagick libmagickcore-6.q16-6-extra x11-apps clang libclang-rt-14-dev gfortran"
missing=""
for p in $pkgs; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages. Run as root:"
  echo "  apt-get update && apt-get install -y --no-install-recommends$missing"
  exit 1
fi
echo "Installing:$missing"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq && apt-get install -y -qq --no-install-recommends $missing

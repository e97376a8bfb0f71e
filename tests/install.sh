#!/usr/bin/env bash
# make install into a staging directory: the program and its manual page
# under the default prefix, the page renders and groff finds nothing to warn
# about.
set -u
root=$1
build=$2
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
fails=0
fail() { echo "--- $*"; fails=1; }

env -u MAKEFLAGS -u MFLAGS make -s -C "$root" install BUILD="$build" JOBS=2 DESTDIR="$stage" \
  > "$stage/.log" 2>&1 || { fail "make install failed:"; cat "$stage/.log"; exit 1; }
bin=$stage/usr/local/bin/lorvak
page=$stage/usr/local/share/man/man1/lorvak.1
[ -x "$bin" ] || fail "no program at $bin"
[ -f "$page" ] || fail "no manual page at $page"
[ "$fails" = 0 ] || exit 1
"$bin" --version | head -1 | grep -q '^lorvak ' || fail "the installed program does not run"
cmp -s "$page" "$root/doc/lorvak.1" || fail "the installed page is not doc/lorvak.1"
warnings=$(groff -man -ww -z "$page" 2>&1)
[ -z "$warnings" ] || fail "groff warns: $warnings"
MANWIDTH=80 man -l "$page" > "$stage/.page" 2> "$stage/.err" || fail "man -l failed: $(cat "$stage/.err")"
for part in NAME SYNOPSIS "THE DIALOGUE" "BATCH RUNS" "INPUT FILES" "OUTPUT FILES" "EXIT STATUS" LIMITS; do
  grep -q "^$part" "$stage/.page" || fail "the rendered page has no section $part"
done
exit $fails

#!/usr/bin/env bash
# Compares two plot files by what they show, not by the bytes a library
# version writes. Prints why they differ and fails; silent when alike.
#   shown.sh EXPECTED ACTUAL
#
# PostScript and PDF are compared byte for byte without the creation date
# and the name and version of the library that wrote them (and, in PDF, the
# table of byte offsets that the length of that name shifts).
# Raster images are compared pixel by pixel once decoded: the same size, and
# at most 0.1 % of the pixels apart by more than a quarter of the colour
# range. That tolerates other compression and other anti-aliasing, and still
# fails a curve moved, missing or added, or another scale; a single wrong
# glyph may pass, which is why the cases that save a raster image save the
# same plot as PostScript too.
set -u
want=$1
got=$2

stamps() {  # file: its text with the stamps masked
  case $1 in
    *.ps|*.PS|*.eps|*.EPS) grep -av -e '^%%CreationDate:' -e '^%%Creator:' "$1" ;;
    *.pdf|*.PDF) perl -0777 -pe '
      s{/Producer \((?:[^()\\]|\\.|\((?:[^()\\]|\\.)*\))*\)}{/Producer ()}g;
      s{/(CreationDate|ModDate) \([^)]*\)}{/$1 ()}g;
      s{\nxref\n.*?\ntrailer\n}{\nxref\ntrailer\n}s;
      s{\nstartxref\n\d+}{\nstartxref\n}g;' "$1" ;;
  esac
}

case $want in
  *.ps|*.PS|*.eps|*.EPS|*.pdf|*.PDF)
    if ! cmp -s <(stamps "$want") <(stamps "$got"); then
      echo "differs beyond its stamps:"
      diff -a <(stamps "$want") <(stamps "$got") | head -20
      exit 1
    fi ;;
  *.png|*.PNG)
    w=$(identify -format '%w %h' "$want" 2>&1)
    g=$(identify -format '%w %h' "$got" 2>&1) || { echo "not an image: $g"; exit 1; }
    [ "$w" = "$g" ] || { echo "size $g, expected $w"; exit 1; }
    read -r width height <<< "$w"
    # compare exits 1 when the images differ at all; the count is what counts.
    apart=$(compare -metric AE -fuzz 25% "$want" "$got" null: 2>&1)
    [[ $apart =~ ^[0-9.e+]+$ ]] || { echo "cannot compare: $apart"; exit 1; }
    if ! awk -v a="$apart" -v n=$((width * height)) 'BEGIN { exit !(a * 1000 <= n) }'; then
      echo "$apart of $((width * height)) pixels apart"
      exit 1
    fi ;;
  *) cmp -s "$want" "$got" || { echo "differs"; exit 1; } ;;
esac
exit 0

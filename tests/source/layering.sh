#!/usr/bin/env bash
# The build holds the layering: a folder's library sees the headers of the
# folders below it and not those above. The probe that includes a folder
# above fails to compile for want of that header; its twin that includes a
# folder below compiles.
set -u
build=$1
right=$(cmake --build "$build" --target layering_right_way 2>&1) ||
  { echo "--- an include of a folder below failed:"; echo "$right" | tail -20; exit 1; }
if wrong=$(cmake --build "$build" --target layering_wrong_way 2>&1); then
  echo "--- an include of a folder above compiled"
  exit 1
fi
echo "$wrong" | grep -q 'run/pipeline.h: No such file or directory' ||
  { echo "--- the wrong way failed for another reason:"; echo "$wrong" | tail -20; exit 1; }
echo "an include of a folder above fails the build; one below compiles"

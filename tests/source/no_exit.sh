#!/usr/bin/env bash
# Nothing below main ends the process: every end of a run is raised and comes
# back to main (or to the top of a worker) as a value. The only exceptions
# are the signal handler, which must not return into the interrupted code,
# and the end of a forked drawing process, which must not run the parent's
# clean-up. Each allowed call is named here by file and function.
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root" || exit 1
allowed='^src/files/signals\.cpp:|^src/plot/paint\.cpp:'
found=$(grep -rnE '(^|[^A-Za-z0-9_.>])(std::|::)?(exit|_exit|_Exit|quick_exit|abort|terminate)[[:space:]]*\(' src \
          --include='*.cpp' --include='*.h' | grep -vE '^[^:]+:[0-9]+:[[:space:]]*//' )
bad=$(printf '%s\n' "$found" | grep -v '^$' | grep -vE "$allowed")
if [ -n "$bad" ]; then
  echo "--- calls that end the process below main:"
  printf '%s\n' "$bad"
  exit 1
fi
# The allowed ones are where they are said to be.
printf '%s\n' "$found" | grep -qE '^src/files/signals\.cpp:.*_exit\(128' ||
  { echo "--- the signal path no longer ends with 128 + the signal"; exit 1; }
echo "no process end below main outside the signal path and the drawing process"

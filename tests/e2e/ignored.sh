#!/usr/bin/env bash
# A signal ignored when the run starts stays ignored: under nohup, a SIGHUP
# that comes while the dialogue waits for an answer changes nothing. The run
# goes on to its normal end with the files of a run that had no signal.
#   ignored.sh PROGRAM
set -u
prog=$(realpath "$1")
case_dir=$(cd "$(dirname "$0")" && pwd)/cases/summary-three-pairs
. "$(dirname "$0")/bigjob.sh"
scratch
fails=0

mkdir plain hup
cp -R "$case_dir/files/." plain/
cp -R "$case_dir/files/." hup/
(cd plain && env -u DISPLAY "$prog" < "$case_dir/input" > ../plain.out 2> ../plain.err)

# The answers come through a pipe held open here, so that the signal comes
# at the first prompt, after the program has set up its own handling.
cd hup || exit 1
mkfifo answers
env -u DISPLAY nohup "$prog" < answers > ../hup.out 2> ../hup.err &
pid=$!
exec 3> answers
until_prompted ../hup.out
kill -s HUP "$pid"
cat "$case_dir/input" >&3
exec 3>&-
wait "$pid"
status=$?
rm -f answers
cd .. || exit 1

[ "$status" = 0 ] || { echo "--- exit status $status after SIGHUP under nohup"; fails=1; }
[ -s hup.err ] && { echo "--- standard error: $(head -3 hup.err)"; fails=1; }
cmp -s plain.out hup.out || { echo "--- the console differs from a run without the signal"; fails=1; }
diff -r plain hup > /dev/null || { echo "--- the files differ from a run without the signal"; fails=1; }
[ "$fails" = 0 ] && echo "ok   SIGHUP ignored at the start stays ignored"
exit $fails

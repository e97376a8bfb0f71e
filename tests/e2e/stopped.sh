# Sourced: stopped STATUS WANT PROGRAM ARGS... runs the program in the
# current directory and prints what differs from a stop with that exit
# status, exactly WANT on standard error, nothing on standard output and the
# directory as it was to the modification times (nothing when all is so).
snapshot() { find . -printf '%p %s %T@\n' | sort; }
stopped() {
  local status=$1 want=$2 before problem="" got
  shift 2
  before=$(snapshot)
  env -u DISPLAY "$@" < /dev/null > ../out.$$ 2> ../err.$$
  got=$?
  [ "$got" = "$status" ] || problem="exit status $got"
  [ -s ../out.$$ ] && problem="$problem; standard output: $(head -c 200 ../out.$$)"
  [ "$(cat ../err.$$)" = "$want" ] || problem="$problem; standard error: $(cat ../err.$$)"
  [ "$(snapshot)" = "$before" ] || problem="$problem; the directory changed"
  rm -f ../out.$$ ../err.$$
  printf '%s' "$problem"
}

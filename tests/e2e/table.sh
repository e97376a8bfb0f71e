# Transcript cases held in a table instead of folders; sourced, not run.
# A script that sets prog (absolute), here (this folder) and fails fills one
# scratch case folder a row, as tests/e2e/cases/NAME would hold it, and has
# check.sh run it.

# new_case: an empty case folder in case_dir, with files/ and expect/.
new_case() {
  case_dir=$(mktemp -d)
  mkdir -p "$case_dir/files" "$case_dir/expect"
}

# fill TEMPLATE MARKER TEXT: the template with its line MARKER replaced by
# TEXT (which may hold several lines).
fill() {
  awk -v marker="$2" -v text="$3" '$0 == marker { print text; next } { print }' "$1"
}

# check_case NAME: runs case_dir through check.sh, says ok or FAIL and why,
# and removes it.
check_case() {
  local out
  if out=$("$here/check.sh" "$prog" "$case_dir"); then
    echo "ok   $1"
  else
    echo "FAIL $1"
    echo "$out"
    fails=1
  fi
  rm -rf "$case_dir"
}

#!/usr/bin/env bash
# Prints a letter from the menu on the build's PDF queue and checks the PDF.
#
#   letter_print_check.sh BUILD/testbin/test_letters_app.exe
#
# The queue, its lock and the PDF checks are print_check.sh's.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exe=${1:?usage: letter_print_check.sh test_letters_app.exe}
PRINT_CHECK_HELPERS_ONLY=1 . "$here/../../../resume/engine/tests/print_check.sh" "$exe"

cd "$testbin"
name=letter
rm -f "$printed/$name.expected" "$printed/$name.pdf" "$spool"/*.pdf
jobs_before=$(completed_jobs)
log=$(mktemp)
status=0
BRIVANT_PRINT_TESTS=1 BRIVANT_PRINT_QUEUE=$queue \
  "$top/tools/wine" "$exe" --gtest_filter="LetterOnPaper.*" >"$log" 2>&1 || status=$?
if [ "$status" != 0 ] || ! grep -q '^\[  PASSED  \] 1 test' "$log"; then
  cat "$log"
  rm -f "$log"
  fail "$name: the test failed or was skipped"
fi
rm -f "$log"
collect_pdf "$name" "$jobs_before"
check_pdf "$name"

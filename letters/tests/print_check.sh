#!/usr/bin/env bash
# Prints letters on the build's PDF queue and checks each PDF: its pages, its
# paper and the printed texts in order, page by page.
#
#   print_check.sh BUILD/testbin/test_letters_library.exe
#
# The queue, its lock and the PDF checks are the resume's print_check.sh's.
# Each LetterPrintToPdf test runs on its own with BRIVANT_PRINT_TESTS=1,
# leaves testbin/printed/JOB.expected and makes one print job.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exe=${1:?usage: print_check.sh test_letters_library.exe}
PRINT_CHECK_HELPERS_ONLY=1 . "$here/../../resume/engine/tests/print_check.sh" "$exe"

cd "$testbin"
for job in all:BothPagesOfATwoPageLetter range:PagesThreeToNineOfATwoPageLetterPrintPageTwo \
           refused:ARefusedJobIsReported; do
  name=letter-${job%%:*}
  test=${job#*:}
  rm -f "$printed/$name.expected" "$printed/$name.pdf" "$spool"/*.pdf
  jobs_before=$(completed_jobs)
  refusing=0
  if [ "$name" = letter-refused ]; then
    refusing=1
    as_root cupsreject "$queue"
  fi
  log=$(mktemp)
  status=0
  BRIVANT_PRINT_TESTS=1 BRIVANT_PRINT_QUEUE=$queue BRIVANT_PRINT_REFUSING=$refusing \
    "$top/tools/wine" "$exe" --gtest_filter="LetterPrintToPdf.$test" >"$log" 2>&1 || status=$?
  [ "$refusing" = 0 ] || as_root cupsaccept "$queue"
  if [ "$status" != 0 ] || ! grep -q '^\[  PASSED  \] 1 test' "$log"; then
    cat "$log"
    rm -f "$log"
    fail "$name: the test failed or was skipped"
  fi
  rm -f "$log"
  finish_job "$name" "$refusing" "$jobs_before"
done

#!/usr/bin/env bash
# Prints resumes formatted through the Fonts and Page Setup dialogs on the
# build's PDF queue and checks the PDFs: the fonts they use and where the
# text stands.
#
#   format_print_check.sh BUILD/testbin/test_resume_app.exe
#
# The queue, its lock and the PDF checks are print_check.sh's. Each
# FormatOnPaper test runs on its own with BRIVANT_PRINT_TESTS=1, leaves
# testbin/printed/JOB.expected and makes one print job.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exe=${1:?usage: format_print_check.sh test_resume_app.exe}
PRINT_CHECK_HELPERS_ONLY=1 . "$here/../../engine/tests/print_check.sh" "$exe"

cd "$testbin"
for job in fonts:NameInArialFourteenBold margin:LeftMarginOfOneAndThreeQuarters; do
  name=${job%%:*}
  test=${job#*:}
  rm -f "$printed/$name.expected" "$printed/$name.pdf" "$spool"/*.pdf
  jobs_before=$(completed_jobs)
  log=$(mktemp)
  status=0
  BRIVANT_PRINT_TESTS=1 BRIVANT_PRINT_QUEUE=$queue \
    "$top/tools/wine" "$exe" --gtest_filter="FormatOnPaper.$test" >"$log" 2>&1 || status=$?
  if [ "$status" != 0 ] || grep -q '^\[  SKIPPED \]' "$log"; then
    cat "$log"
    rm -f "$log"
    fail "$name: the test failed or was skipped"
  fi
  rm -f "$log"
  collect_pdf "$name" "$jobs_before"
  check_pdf "$name"
done

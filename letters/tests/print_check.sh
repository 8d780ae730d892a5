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
  run_print_job LetterPrintToPdf letter-${job%%:*} ${job#*:}
done

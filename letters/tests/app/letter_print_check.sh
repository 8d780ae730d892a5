#!/usr/bin/env bash
# Prints a letter from the menu on the build's PDF queue and checks the PDF.
#
#   letter_print_check.sh BUILD/testbin/test_letters_app.exe
#
# The queue, its lock, the job's run and the PDF checks are print_check.sh's.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exe=${1:?usage: letter_print_check.sh test_letters_app.exe}
PRINT_CHECK_HELPERS_ONLY=1 . "$here/../../../resume/engine/tests/print_check.sh" "$exe"

cd "$testbin"
run_print_job LetterOnPaper letter-menu PrintFromTheMenuAfterTheSpellingQuestion

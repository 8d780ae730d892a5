#!/usr/bin/env bash
# Every word of the wizard's questions and of its four steps' texts is known
# to the en_US dictionary or is one of the names on the reviewed list.
set -euo pipefail
top=$1
. "$top/framework/tests/check_words.sh"
rc=$top/resources/resume/resume.rc
{
  for f in "$top"/resources/resume/wizard/*.txt; do tr -d '\r' < "$f" | sed '/^@/,$d'; done
  sed -n '/^\/\/ ---- Zodevi Dudovuz/,/^\/\/ ---- [^Z]/p' "$rc" |
    grep -E '^ *(CAPTION|LTEXT|DEFPUSHBUTTON|PUSHBUTTON) ' | grep -o '"[^"]*"' | tr -d '"&'
} | check_words lines 50 Zodevi Dudovuz Varrow Profolio  # the wizard's, its guide's and the program's names

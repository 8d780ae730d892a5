#!/usr/bin/env bash
# Every word of the glossary lists and of the glossary dialogs' texts is known
# to the en_US dictionary.
set -euo pipefail
top=$1
. "$top/framework/tests/check_words.sh"
rc=$top/resources/resume/resume.rc
{
  for f in "$top"/resources/resume/glossaries/*.txt; do tr -d '\r' < "$f" | sed '/^@/,$d'; done
  { sed -n '/^\/\/ ---- Glossaries/,/^\/\/ ---- New Resume/p' "$rc"; cat "$top/resources/resume/action_glossary.rc"; } |
    grep -E '^ *(CAPTION|LTEXT|DEFPUSHBUTTON|PUSHBUTTON) ' | grep -o '"[^"]*"' | tr -d '"&'
} | check_words lines 520

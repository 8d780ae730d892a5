#!/usr/bin/env bash
# Every word of the section dialogs' texts and of the heading suggestions is
# known to the en_US dictionary.
set -euo pipefail
top=$1
. "$top/framework/tests/check_words.sh"
rc=$top/resources/resume/resume.rc
{
  sed -n '/^\/\/ ---- Section dialogs/,/^\/\/ ---- [^S]/p' "$rc" |
    grep -E '^ *(CAPTION|LTEXT|DEFPUSHBUTTON|PUSHBUTTON|AUTOCHECKBOX|GROUPBOX) ' | grep -o '"[^"]*"' | tr -d '"&'
  sed -n '/^static const char [A-Za-z]*Headings/,/};/p' "$top/resume/app/edit_buffer.cpp" | grep -o '"[^"]*"' | tr -d '"'
} | check_words texts 200

#!/usr/bin/env bash
# Every word of the section dialogs' texts and of the heading suggestions is
# known to the en_US dictionary.
set -euo pipefail
top=$1
rc=$top/resources/resume/resume.rc
text=$(
  sed -n '/^\/\/ ---- Section dialogs/,/^\/\/ ---- [^S]/p' "$rc" |
    grep -E '^ *(CAPTION|LTEXT|DEFPUSHBUTTON|PUSHBUTTON|AUTOCHECKBOX|GROUPBOX) ' | grep -o '"[^"]*"' | tr -d '"&'
  sed -n '/^static const char [A-Za-z]*Headings/,/};/p' "$top/resume/app/edit_buffer.cpp" | grep -o '"[^"]*"' | tr -d '"'
)
lines=$(printf '%s\n' "$text" | wc -l)
if [ "$lines" -lt 200 ]; then
  echo "only $lines texts found: the templates or the heading tables moved" >&2
  exit 1
fi
unknown=$(printf '%s\n' "$text" | hunspell -d en_US -l | sort -u)
if [ -n "$unknown" ]; then
  echo "words the dictionary does not know:" >&2
  printf '%s\n' "$unknown" >&2
  exit 1
fi
echo "$lines texts checked"

#!/usr/bin/env bash
# Every word of the wizard's questions and of its four steps' texts is known
# to the en_US dictionary or stands on the reviewed list below.
set -euo pipefail
top=$1
reviewed=(Zodevi Dudovuz Varrow Profolio)  # the wizard's, its guide's and the program's names
rc=$top/resources/resume/resume.rc

text=$(
  for f in "$top"/resources/resume/wizard/*.txt; do tr -d '\r' < "$f" | sed '/^@/,$d'; done
  sed -n '/^\/\/ ---- Zodevi Dudovuz/,/^\/\/ ---- [^Z]/p' "$rc" |
    grep -E '^ *(CAPTION|LTEXT|DEFPUSHBUTTON|PUSHBUTTON) ' | grep -o '"[^"]*"' | tr -d '"&'
)
lines=$(printf '%s\n' "$text" | wc -l)
if [ "$lines" -lt 50 ]; then
  echo "only $lines lines of text found: the lists or the templates moved" >&2
  exit 1
fi
unknown=$(printf '%s\n' "$text" | hunspell -d en_US -l | sort -u)
for word in "${reviewed[@]}"; do
  unknown=$(printf '%s\n' "$unknown" | grep -vx -- "$word" || true)
done
if [ -n "$unknown" ]; then
  echo "words the dictionary does not know:" >&2
  printf '%s\n' "$unknown" >&2
  exit 1
fi
echo "$lines lines checked"

#!/usr/bin/env bash
# Every word of the paragraph library is known to the en_US dictionary or
# stands on the reviewed list below.
set -euo pipefail
top=$1
reviewed=()  # words the dictionary lacks that are right here; none so far
source=$top/resources/letters/paragraphs.txt

text=$(grep -E '^[A-Z][^:]*: ' "$source" | sed 's/^[^:]*: //')
lines=$(printf '%s\n' "$text" | wc -l)
if [ "$lines" -lt 113 ]; then
  echo "only $lines paragraphs found: the source moved or changed its shape" >&2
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
echo "$lines paragraphs checked"

#!/usr/bin/env bash
# Every word of the paragraph library is known to the en_US dictionary.
set -euo pipefail
top=$1
. "$top/framework/tests/check_words.sh"
grep -E '^[A-Z][^:]*: ' "$top/resources/letters/paragraphs.txt" | sed 's/^[^:]*: //' |
  check_words paragraphs 113

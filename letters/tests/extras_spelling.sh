#!/usr/bin/env bash
# Every word of the contact import's dialog texts is known to the en_US
# dictionary, the contact program's name apart.
set -euo pipefail
top=$1
. "$top/framework/tests/check_words.sh"
grep -E '^ *(CAPTION|LTEXT|DEFPUSHBUTTON|PUSHBUTTON) ' "$top/resources/letters/letter_extras.rc" |
  grep -o '"[^"]*"' | tr -d '"&#' | grep -v '^$' | check_words texts 13 Huntlog

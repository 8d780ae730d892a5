#!/usr/bin/env bash
# The width tables on a real printer's DC (the CUPS PDF queue, 300 dpi): sets
# the queue up and runs the printer case of the layout's own tests, which
# then fails rather than skips when it finds no printer.
#
#   printer_widths.sh BUILD/testbin/test_resume_layout.exe
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../../../.." && pwd)
exe=${1:?usage: printer_widths.sh test_resume_layout.exe}
testbin=$(cd "$(dirname "$exe")" && pwd)
"$top/tools/print-test-setup" >/dev/null
cd "$testbin"
BRIVANT_PRINT_TESTS=1 BRIVANT_PRINT_QUEUE=PDF "$top/tools/wine" "$testbin/$(basename "$exe")" \
  --gtest_filter='LayoutAlone.TableSumsAreTheCallsWidthsOnThePrinter'

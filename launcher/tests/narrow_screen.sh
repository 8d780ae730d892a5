#!/usr/bin/env bash
# Runs the launcher's screen test on a Wine desktop 640 pixels wide (the
# screen size of a wine server's programs is that of its desktop) and reads
# its result from the test's report.
set -u
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/tools/env.sh"
testbin=$(cd "$1" && pwd)
report="$testbin/narrow_screen_report.xml"
rm -f "$report"
cd "$testbin"
BRIVANT_NARROW_SCREEN=1 "$top/tools/wine" explorer /desktop=brivant-narrow,640x480 test_launcher.exe \
  --gtest_filter='LauncherWindow.MaximisedOnANarrowScreenElseCentred' --gtest_output=xml:narrow_screen_report.xml
for _ in $(seq 300); do [ -s "$report" ] && break; sleep 0.1; done
cat "$report" 2>/dev/null
grep -q 'tests="1" failures="0"' "$report" 2>/dev/null && grep -q 'errors="0"' "$report" && ! grep -q '<skipped' "$report"

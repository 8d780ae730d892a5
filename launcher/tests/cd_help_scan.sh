#!/usr/bin/env bash
# Puts the launcher's probe file on the prefix's CD-ROM drive P: (made by
# tools/setup), runs the launcher's CD help test and takes it away after.
set -u
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/tools/env.sh"
testbin=$1
mkdir -p "$WINEPREFIX/cdroms/p/brvideo"
touch "$WINEPREFIX/cdroms/p/brvideo/cda95.hlp"
BRIVANT_CD_TEST=1 "$top/tools/wine" "$testbin/test_launcher.exe" --gtest_filter='LauncherWindow.TheHelpCd*'
rc=$?
rm -rf "$WINEPREFIX/cdroms/p/brvideo"
exit $rc

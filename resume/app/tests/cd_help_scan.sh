#!/usr/bin/env bash
# Puts help files on the prefix's CD-ROM drives (made by tools/setup: P:, Q:
# and R: on empty folders) for the CD help scan test, and takes them away after:
# P: stays without help files, Q: and R: get brvideo\cpf.hlp.
set -u
top=$(cd "$(dirname "$0")/../../.." && pwd)
. "$top/tools/env.sh"
testbin=$1
for d in q r; do
  mkdir -p "$WINEPREFIX/cdroms/$d/brvideo"
  touch "$WINEPREFIX/cdroms/$d/brvideo/cpf.hlp"
done
BRIVANT_CD_TEST=1 "$top/tools/wine" "$testbin/test_resume_app.exe" --gtest_filter='CdHelpScan*'
rc=$?
for d in q r; do rm -rf "$WINEPREFIX/cdroms/$d/brvideo"; done
exit $rc

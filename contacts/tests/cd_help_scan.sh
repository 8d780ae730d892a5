#!/usr/bin/env bash
# Puts the contact program's probe file on the prefix's CD-ROM drive R: (made
# by tools/setup) and the resume program's on Q:, runs the CD help scan test
# and takes them away after.
set -u
top=$(cd "$(dirname "$0")/../.." && pwd)
. "$top/tools/env.sh"
testbin=$1
mkdir -p "$WINEPREFIX/cdroms/q/brvideo" "$WINEPREFIX/cdroms/r/brvideo"
touch "$WINEPREFIX/cdroms/q/brvideo/cpf.hlp" "$WINEPREFIX/cdroms/r/brvideo/cda.hlp"
BRIVANT_CD_TEST=1 "$top/tools/wine" "$testbin/test_contacts.exe" --gtest_filter='ContactCdHelpScan*'
rc=$?
rm -rf "$WINEPREFIX/cdroms/q/brvideo" "$WINEPREFIX/cdroms/r/brvideo"
exit $rc

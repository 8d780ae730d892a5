#!/usr/bin/env bash
# Saves a resume of each type filled through the section dialogs
# (SectionFiles.*), then reads the files with a reader of its own.
#   section_files_check.sh BUILD/testbin/test_resume_app.exe
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../../.." && pwd)
exe=${1:?usage: section_files_check.sh test_resume_app.exe}
testbin=$(cd "$(dirname "$exe")" && pwd)
rm -rf "$testbin/section_files"
cd "$testbin"
"$top/tools/wine" "$testbin/$(basename "$exe")" --gtest_filter='SectionFiles.*'
python3 "$here/check_section_files.py" "$testbin/section_files"

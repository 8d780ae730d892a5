#!/usr/bin/env bash
# The program's contact files against an independent reader and writer of
# the published layout (brd_layout.py), both ways:
#   brd_layout_check.sh BUILD/testbin/test_contacts.exe
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
exe=${1:?usage: brd_layout_check.sh test_contacts.exe}
testbin=$(cd "$(dirname "$exe")" && pwd)
folder=$testbin/brd-layout
rm -rf "$folder"
mkdir -p "$folder"
cd "$testbin"
run() {
  BRIVANT_BRD_FOLDER=brd-layout "$top/tools/wine" "$testbin/$(basename "$exe")" --gtest_filter="BrdLayout.$1" >"$folder/$1.log" 2>&1 ||
    { cat "$folder/$1.log"; echo "brd_layout_check: $1 failed" >&2; exit 1; }
  grep -q '^\[  PASSED  \] 1 test' "$folder/$1.log" || { cat "$folder/$1.log"; exit 1; }
}
run ProgramWritesFiles
for file in "$folder"/program-*.brd; do
  python3 "$here/brd_layout.py" check "$file" "${file%.brd}.fields"
done
python3 "$here/brd_layout.py" write "$folder/script.brd" "$folder/script.fields"
run ProgramReadsTheScriptsFile
echo "brd_layout_check: the program reads the script's file field for field"

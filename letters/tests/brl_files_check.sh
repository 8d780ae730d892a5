#!/usr/bin/env bash
# Letter files between the program and brl_file.py, a reader and writer of
# the file layout of its own: the program saves letters, brl_file.py checks
# them and writes one, the program reads that one and saves it again, and the
# two files must hold the same bytes.
#   brl_files_check.sh BUILD/testbin/test_letters_library.exe
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
exe=${1:?usage: brl_files_check.sh test_letters_library.exe}
testbin=$(cd "$(dirname "$exe")" && pwd)
export BRIVANT_BRL_FOLDER=brl_files
rm -rf "$testbin/brl_files"
cd "$testbin"
"$top/tools/wine" "$testbin/$(basename "$exe")" --gtest_filter='LetterFilesForPython.WriteTheProgramsLetters'
python3 "$here/brl_file.py" check "$testbin/brl_files"
"$top/tools/wine" "$testbin/$(basename "$exe")" --gtest_filter='LetterFilesForPython.ReadsThePythonLetter'
python3 "$here/brl_file.py" compare "$testbin/brl_files/python.brl" "$testbin/brl_files/again.brl"

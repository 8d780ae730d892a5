#!/usr/bin/env bash
# Opens the exported files in real readers: LibreOffice (one run to text and
# one to PDF) and unrtf, then pdfinfo and pdftotext -bbox on the PDFs; the
# checks are in readers_check.py. The letters' files come from
# test_export_letters beside the test executable. Exit 77 (skipped) when a reader is missing.
# Usage: readers.sh TEST_EXPORT_EXE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
exe=$1
for tool in soffice unrtf pdfinfo pdftotext iconv python3; do
  command -v "$tool" >/dev/null || { echo "readers: $tool is not installed"; exit 77; }
done
. "$top/tools/env.sh"
testbin=$(dirname "$exe")
cd "$testbin"
wine "$exe" --gtest_filter='ExportTest.FilesAreWrittenAsExpected:ExportTest.TheSamplesAreExportedPageForPage' \
  >/dev/null 2>&1 </dev/null
wine "$testbin/test_export_letters.exe" --gtest_filter='LetterExportTest.FilesAreWrittenAsExpected:LetterExportTest.ALongSender*' \
  >/dev/null 2>&1 </dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/in" "$work/txt" "$work/pdf" "$work/html"
cp exports/fame*.rtf exports/fame*.txt "$work/in/"
for f in "$here"/expected/*.rtf; do cp "exports/$(basename "$f")" "$work/in/"; done
for f in "$here"/expected/*.txt; do cp "exports/$(basename "$f")" "$work/in/"; done
profile="file://$work/profile"
soffice -env:UserInstallation="$profile" --headless --convert-to 'txt:Text (encoded):UTF8' \
  --outdir "$work/txt" "$work"/in/*.rtf >/dev/null 2>&1
soffice -env:UserInstallation="$profile" --headless --convert-to pdf --outdir "$work/pdf" "$work"/in/*.rtf \
  >/dev/null 2>&1
for f in "$work"/in/*.rtf; do
  unrtf --html "$f" > "$work/html/$(basename "$f" .rtf).html" 2>/dev/null
done
python3 "$here/readers_check.py" "$work"

#!/usr/bin/env bash
# Prints contacts on a PDF printer queue of this build's own (see
# tools/print-test-setup) and checks each PDF: its pages, its paper and the
# printed texts in order, page by page.
#   print_check.sh BUILD/testbin/test_contacts.exe
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
exe=${1:?usage: print_check.sh test_contacts.exe}
testbin=$(cd "$(dirname "$exe")" && pwd)
exe=$testbin/$(basename "$exe")
printed=$testbin/printed-contacts
spool=$printed/spool
queue=BrivantContacts$(printf '%s' "$testbin" | md5sum | cut -c1-8)
mkdir -p "$printed"
exec 9>"$printed/.lock"
flock 9
"$top/tools/print-test-setup" "$queue" "$spool" >/dev/null
trap '"$top/tools/print-test-setup" --remove "$queue"' EXIT
. "$top/tools/env.sh"
fail() { echo "contact print_check: $*" >&2; exit 1; }
as_root() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }
completed_jobs() { lpstat -W completed -o "$queue" 2>/dev/null | wc -l; }

collect_pdf() {
  local name=$1 before=$2 pdfs=0
  for _ in $(seq 120); do
    [ "$(completed_jobs)" -gt "$before" ] && [ -z "$(lpstat -o "$queue" 2>/dev/null)" ] && break
    sleep 0.5
  done
  [ "$(completed_jobs)" -eq $((before + 1)) ] || fail "$name: expected one finished print job"
  for _ in $(seq 40); do
    pdfs=$(find "$spool" -maxdepth 1 -name '*.pdf' | wc -l)
    [ "$pdfs" -gt 0 ] && break
    sleep 0.5
  done
  [ "$pdfs" -eq 1 ] || fail "$name: $pdfs PDF files, one expected"
  mv -f "$spool"/*.pdf "$printed/$name.pdf"
}

check_pdf() {
  local name=$1 pdf="$printed/$1.pdf" expected="$printed/$1.expected" line sheet=0 remaining="" text
  local pages size
  pages=$(pdfinfo "$pdf" | sed -n 's/^Pages:[[:space:]]*//p')
  size=$(pdfinfo "$pdf" | sed -n 's/^Page size:[[:space:]]*\([0-9.]* x [0-9.]*\) pts.*/\1/p')
  case "$(pdfinfo "$pdf" | sed -n 's/^Page rot:[[:space:]]*//p')" in
    90 | 270) size="${size#* x } x ${size%% x *}" ;;
  esac
  [ "$pages" = "$(sed -n 's/^pages //p' "$expected")" ] || fail "$name: $pages pages printed"
  [ "$size" = "$(sed -n 's/^size //p' "$expected")" ] || fail "$name: page size $size pts"
  while IFS= read -r line; do
    case "$line" in
      "page "*)
        sheet=$((sheet + 1))
        # Rows as laid out; the hyphen and semicolon glyphs read back as a soft
        # hyphen and a Greek question mark.
        remaining=$(pdftotext -layout -f "$sheet" -l "$sheet" "$pdf" - | sed "s/\xc2\xad/-/g; s/\xcd\xbe/;/g" | tr -s ' \n' '  ')
        ;;
      "text "*)
        text=${line#text }
        case "$remaining" in
          *"$text"*) remaining=${remaining#*"$text"} ;;
          *) fail "$name: \"$text\" is not on sheet $sheet in order" ;;
        esac
        ;;
    esac
  done <"$expected"
  echo "contact print_check: $name: $pages pages of $size pts with the expected texts"
}

cd "$testbin"
for job in three:ThreeContactsOnLetterPaper range:PagesTwoToTwoPrintContactTwo long:ALongLogBreaksPages \
           setup:PrinterSetupChoicesReachPrint refused:ARefusedJobIsReported; do
  name=${job%%:*}
  test=${job#*:}
  rm -f "$printed/$name.expected" "$printed/$name.pdf" "$spool"/*.pdf
  before=$(completed_jobs)
  refusing=0
  if [ "$name" = refused ]; then
    refusing=1
    as_root cupsreject "$queue"
  fi
  log=$(mktemp)
  status=0
  BRIVANT_PRINT_TESTS=1 BRIVANT_PRINT_QUEUE=$queue BRIVANT_PRINT_REFUSING=$refusing \
    "$top/tools/wine" "$exe" --gtest_filter="PrintContactsToPdf.$test" >"$log" 2>&1 || status=$?
  [ "$refusing" = 0 ] || as_root cupsaccept "$queue"
  if [ "$status" != 0 ] || ! grep -q '^\[  PASSED  \] 1 test' "$log"; then
    cat "$log"
    rm -f "$log"
    fail "$name: the test failed"
  fi
  rm -f "$log"
  if [ "$refusing" = 1 ]; then
    sleep 2
    [ "$(completed_jobs)" -eq "$before" ] || fail "$name: a refused job printed"
    echo "contact print_check: $name: the refused job was reported"
    continue
  fi
  collect_pdf "$name" "$before"
  check_pdf "$name"
done

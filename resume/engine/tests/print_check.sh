#!/usr/bin/env bash
# Prints resumes on a real PDF printer queue and checks each PDF: its page
# count, its paper (upright US Letter, whatever orientation was chosen) and the
# resume's texts on every page, in order.
#
#   print_check.sh BUILD/testbin/test_resume_engine.exe
#
# The jobs go to a cups-pdf queue of this build's own (see
# tools/print-test-setup), so other print jobs on the machine do not mix in.
# Each PrintToPdf test runs on its own with BRIVANT_PRINT_QUEUE naming that
# queue, leaves testbin/printed/JOB.expected and makes one print job, whose
# PDF becomes testbin/printed/JOB.pdf. Last, the Hall of Fame samples are
# laid out for the queue's printer and compared with the screen's pages.
# Exit code 77 (a skip for CTest) while the page layout cannot paginate.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(cd "$here/../../.." && pwd)
exe=${1:?usage: print_check.sh test_resume_engine.exe}
testbin=$(cd "$(dirname "$exe")" && pwd)
exe=$testbin/$(basename "$exe")
printed=$testbin/printed
spool=$printed/spool
queue=BrivantPrint$(printf '%s' "$testbin" | md5sum | cut -c1-8)

mkdir -p "$printed"
exec 9>"$printed/.lock"
flock 9
"$top/tools/print-test-setup" "$queue" "$spool"
trap '"$top/tools/print-test-setup" --remove "$queue"' EXIT
. "$top/tools/env.sh"

fail() { echo "print_check: $*" >&2; exit 1; }
as_root() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }

completed_jobs() { lpstat -W completed -o "$queue" 2>/dev/null | wc -l; }

# Waits for the queue to finish the test's job and moves its PDF to
# printed/NAME.pdf; a test that printed more than once fails here.
collect_pdf() {
  local name=$1 jobs_before=$2 pdfs
  for _ in $(seq 120); do
    if [ "$(completed_jobs)" -gt "$jobs_before" ] && [ -z "$(lpstat -o "$queue" 2>/dev/null)" ]; then
      break
    fi
    sleep 0.5
  done
  [ -z "$(lpstat -o "$queue" 2>/dev/null)" ] || fail "$name: the job did not finish"
  [ "$(completed_jobs)" -eq $((jobs_before + 1)) ] ||
    fail "$name: expected one print job, the queue finished $(($(completed_jobs) - jobs_before))"
  for _ in $(seq 40); do
    pdfs=$(find "$spool" -maxdepth 1 -name '*.pdf' | wc -l)
    [ "$pdfs" -gt 0 ] && break
    sleep 0.5
  done
  [ "$pdfs" -eq 1 ] || fail "$name: $pdfs PDF files in $spool, one expected"
  mv -f "$spool"/*.pdf "$printed/$name.pdf"
}

# Checks printed/NAME.pdf against printed/NAME.expected.
check_pdf() {
  local name=$1 pdf="$printed/$1.pdf" expected="$printed/$1.expected"
  local want_pages want_size pages size page=0 sheet=0 line remaining="" text
  want_pages=$(sed -n 's/^pages //p' "$expected")
  # "layout": the texts are read in rows as laid out, not column by column.
  local layout=""
  grep -qx layout "$expected" && layout=-layout
  want_size=$(sed -n 's/^size //p' "$expected")
  pages=$(pdfinfo "$pdf" | sed -n 's/^Pages:[[:space:]]*//p')
  size=$(pdfinfo "$pdf" | sed -n 's/^Page size:[[:space:]]*\([0-9.]* x [0-9.]*\) pts.*/\1/p')
  # A page turned a quarter stands the other way.
  case "$(pdfinfo "$pdf" | sed -n 's/^Page rot:[[:space:]]*//p')" in
    90 | 270) size="${size#* x } x ${size%% x *}" ;;
  esac
  [ "$pages" = "$want_pages" ] || fail "$name: $pages pages printed, $want_pages expected"
  [ "$size" = "$want_size" ] || fail "$name: page size $size pts, $want_size expected"
  while IFS= read -r line; do
    case "$line" in
      "page "*)
        sheet=$((sheet + 1))
        page=${line#page }
        # The hyphen and semicolon glyphs read back as a soft hyphen and a
        # Greek question mark.
        remaining=$(pdftotext $layout -f "$sheet" -l "$sheet" "$pdf" - | sed "s/\xc2\xad/-/g; s/\xcd\xbe/;/g" |
          tr -s ' \n' '  ')
        ;;
      "text "*)
        text=${line#text }
        case "$remaining" in
          *"$text"*) remaining=${remaining#*"$text"} ;;
          *) fail "$name: \"$text\" is not on printed sheet $sheet (page $page of the resume) in order" ;;
        esac
        ;;
    esac
  done <"$expected"
  # "left WORD X": the word's left edge on the first sheet, in points.
  while read -r _ word want; do
    got=$(pdftotext -bbox -f 1 -l 1 "$pdf" - | sed -n "s/.*xMin=\"\([0-9.]*\)\".*>$word<.*/\1/p" | head -1)
    [ -n "$got" ] || fail "$name: \"$word\" not found on the first sheet"
    awk -v got="$got" -v want="$want" 'BEGIN { d = got - want; exit !(d < 0.6 && d > -0.6) }' ||
      fail "$name: \"$word\" starts at $got pt, $want pt expected"
  done < <(grep '^left ' "$expected")
  # "font NAME": a font the PDF uses, subset prefix aside.
  while read -r _ font; do
    pdffonts "$pdf" | awk 'NR > 2 { sub(/^[A-Z]+\+/, "", $1); print $1 }' | grep -qx -- "$font" ||
      fail "$name: no font $font in the PDF ($(pdffonts "$pdf" | awk 'NR > 2 { printf "%s ", $1 }'))"
  done < <(grep '^font ' "$expected")
  echo "print_check: $name: $pages pages of $size pts with the expected texts"
}

# After a job's test: a refused job printed nothing; any other job's PDF is
# collected and checked.
finish_job() {
  local name=$1 refusing=$2 jobs_before=$3
  if [ "$refusing" = 1 ]; then
    sleep 2
    [ "$(completed_jobs)" -eq "$jobs_before" ] && [ -z "$(find "$spool" -name '*.pdf')" ] ||
      fail "$name: a refused job printed"
    echo "print_check: $name: the refused job was reported and printed nothing"
    return 0
  fi
  collect_pdf "$name" "$jobs_before"
  check_pdf "$name"
}

# A check of another test program sources this file for the queue and the
# helpers above, and runs its own jobs.
# run_print_job SUITE NAME TEST: runs SUITE.TEST alone as print job NAME (a
# NAME ending in "-refused" prints on a queue that refuses jobs) and checks
# its PDF; the test must pass, not skip.
run_print_job() {
  local suite=$1 name=$2 test=$3 refusing=0 log status=0 jobs_before
  rm -f "$printed/$name.expected" "$printed/$name.pdf" "$spool"/*.pdf
  jobs_before=$(completed_jobs)
  if [ "${name%-refused}" != "$name" ]; then
    refusing=1
    as_root cupsreject "$queue"
  fi
  log=$(mktemp)
  BRIVANT_PRINT_TESTS=1 BRIVANT_PRINT_QUEUE=$queue BRIVANT_PRINT_REFUSING=$refusing \
    "$top/tools/wine" "$exe" --gtest_filter="$suite.$test" >"$log" 2>&1 || status=$?
  [ "$refusing" = 0 ] || as_root cupsaccept "$queue"
  if [ "$status" != 0 ] || ! grep -q '^\[  PASSED  \] 1 test' "$log"; then
    cat "$log"
    rm -f "$log"
    fail "$name: the test failed or was skipped"
  fi
  rm -f "$log"
  finish_job "$name" "$refusing" "$jobs_before"
}

[ -n "${PRINT_CHECK_HELPERS_ONLY:-}" ] && return 0

cd "$testbin"
for job in all:AllPagesAfterTheSpellingQuestion \
           range:PagesTwoToThreeKeepTheZoomAndTheCurrentPage \
           setup:PrinterSetupChoicesCarryIntoPrint \
           printer:EveryPrinterPageWhenTheScreenCountsDifferently \
           once:OnePaginationDrawsThePagesAsLayingOutEachPageDid \
           offered:ThePrintDialogOffersThePrinterPages \
           refused:ARefusedJobIsReported; do
  name=${job%%:*}
  test=${job#*:}
  rm -f "$printed/$name.expected" "$printed/$name.pdf" "$spool"/*.pdf
  jobs_before=$(completed_jobs)
  refusing=0
  if [ "$name" = refused ]; then
    refusing=1
    as_root cupsreject "$queue"
  fi
  log=$(mktemp)
  status=0
  BRIVANT_PRINT_TESTS=1 BRIVANT_PRINT_QUEUE=$queue BRIVANT_PRINT_REFUSING=$refusing \
    "$top/tools/wine" "$exe" --gtest_filter="PrintToPdf.$test" >"$log" 2>&1 || status=$?
  [ "$refusing" = 0 ] || as_root cupsaccept "$queue"
  if [ "$status" != 0 ]; then
    cat "$log"
    rm -f "$log"
    fail "$name: the test failed"
  fi
  grep -v '^wine: ' "$log" | grep -E '^(the|bottom) ' || true
  if grep -q '^\[  SKIPPED \]' "$log"; then
    reason=$(grep -m1 -A1 ': Skipped$' "$log" | tail -1)
    rm -f "$log"
    if [ "$reason" = "the page layout does not paginate yet" ]; then
      echo "print_check: waiting on the page layout"
      exit 77
    fi
    echo "print_check: $name skipped: $reason"
    continue
  fi
  rm -f "$log"
  finish_job "$name" "$refusing" "$jobs_before"
done

# The samples laid out for this queue's printer (nothing is printed).
log=$(mktemp)
status=0
BRIVANT_PRINT_QUEUE=$queue "$top/tools/wine" "$exe" \
  --gtest_filter=PageLines.SamplesFillTheirPagesOnTheScreenAndOnPaper >"$log" 2>&1 || status=$?
if [ "$status" != 0 ] || grep -q '^\[  SKIPPED \]' "$log"; then
  cat "$log"
  rm -f "$log"
  fail "samples: the pages of the samples on paper"
fi
rm -f "$log"
echo "print_check: samples: the same pages on paper as on the screen"

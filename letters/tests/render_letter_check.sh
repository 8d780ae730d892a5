#!/usr/bin/env bash
# tools/render-letter on new letters of every kind and on files: the page
# image at each zoom, the copy the program's writer leaves, that copy read
# back and written again byte for byte, and a refused file.
#   render_letter_check.sh BUILD
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
export BRIVANT_BUILD=${1:?usage: render_letter_check.sh BUILD}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "render_letter_check: $*" >&2; exit 1; }
render() { "$top/tools/render-letter" "$@" >"$work/log" 2>&1 || { cat "$work/log"; return 1; }; }
size_of() { identify -format '%w x %h' "$1"; }

# A new letter is a header and seven sections; its page at 96 dpi with the
# 50-pixel gutter round it.
for kind in 1 2 3 4 5; do
  render --new "$kind" "$work/new$kind.png" --save "$work/new$kind.brl" || fail "kind $kind: not rendered"
  [ "$(stat -c %s "$work/new$kind.brl")" = $((5810 + 7 * 2612)) ] || fail "kind $kind: the copy is not 7 sections"
  [ "$(size_of "$work/new$kind.png")" = "916 x 1156" ] || fail "kind $kind: page image $(size_of "$work/new$kind.png")"
  render "$work/new$kind.brl" "$work/read$kind.png" --save "$work/again$kind.brl" || fail "kind $kind: not read back"
  cmp -s "$work/new$kind.brl" "$work/again$kind.brl" || fail "kind $kind: read and written again, the file changed"
done

# Zoom, style and a page past the end.
while read -r zoom style want; do
  render "$work/new1.brl" "$work/z.png" --zoom "$zoom" --style "$style" --page 9 || fail "zoom $zoom: not rendered"
  grep -q '^page 1 of 1 ' "$work/log" || fail "zoom $zoom: page 9 of a one-page letter is not its page 1"
  [ "$(size_of "$work/z.png")" = "$want" ] || fail "zoom $zoom: page image $(size_of "$work/z.png"), $want expected"
done <<'CASES'
1 1 712 x 892
2 0 508 x 628
3 1 304 x 364
CASES

# The letterhead ends in a black rule across the text width; block style
# draws no such row.
rule_rows() {
  convert "$1" -crop 700x950+110+60 +repage -threshold 50% -negate -scale 1x950! -threshold 60% \
    -format '%[fx:round(mean*h)]' info:
}
render "$work/new1.brl" "$work/block.png" --style 0 || fail "block style: not rendered"
render "$work/new1.brl" "$work/head.png" --style 1 || fail "letterhead style: not rendered"
[ "$(rule_rows "$work/block.png")" = 0 ] || fail "block style: a rule was drawn"
[ "$(rule_rows "$work/head.png")" -ge 1 ] || fail "letterhead style: no rule"

# Files the reader refuses: no image, exit code 1.
: >"$work/empty.brl"
head -c 5809 "$work/new1.brl" >"$work/short.brl"
for bad in empty short missing; do
  status=0
  "$top/tools/render-letter" "$work/$bad.brl" "$work/$bad.png" >"$work/log" 2>&1 || status=$?
  [ "$status" = 1 ] || fail "$bad.brl: exit code $status, 1 expected"
  [ ! -e "$work/$bad.png" ] || fail "$bad.brl: an image was written"
done
echo "render_letter_check: five kinds, three zooms, both styles and three refused files"

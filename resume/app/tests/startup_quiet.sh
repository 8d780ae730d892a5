#!/usr/bin/env bash
# A start of the program prints nothing on the terminal: it runs up to its
# New Resume dialog, with the prefix's CD-ROM drives in place, and is ended there.
set -u
top=$(cd "$(dirname "$0")/../../.." && pwd)
. "$top/tools/env.sh"
dist=$1
[ -n "${DISPLAY:-}" ] || { echo "needs a display"; exit 77; }
out=$(mktemp)
cd "$dist"
wine Cvkit32.exe >"$out" 2>&1 &
pid=$!
shown=""
for _ in $(seq 300); do
  if xdotool search --name '^New Resume$' >/dev/null 2>&1; then shown=1; break; fi
  sleep 0.1
done
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
rc=0
[ -n "$shown" ] || { echo "no New Resume dialog"; rc=1; }
if [ -s "$out" ]; then
  echo "the start printed:"; cat "$out"; rc=1
fi
rm -f "$out"
exit $rc

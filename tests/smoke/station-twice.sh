#!/usr/bin/env bash
# Starts the station twice on a private virtual display: the second copy must
# end with 0 at once while the first keeps running, and the first copy's main
# window must carry the station's title; showing it makes the data folder.
set -uo pipefail
program="$1"
title='QZ-QrnX PCB Repairing Station'

if [ -z "${WQ_SMOKE_INNER:-}" ]; then
  export WQ_SMOKE_INNER=1
  exec xvfb-run -a -s "-screen 0 1280x800x24 -dpi 96" "$0" "$@"
fi

work="$(mktemp -d)"
first=""
cleanup() {
  [ -n "$first" ] && kill "$first" 2>/dev/null && wait "$first" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAILED: $*"; for f in "$work"/*.log; do echo "--- $f"; cat "$f"; done; exit 1; }

mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR="$work/run"
export WQZQRNX_DRIVES="$work/drives"
export WQZQRNX_REGISTRY="$work/registry"
export QT_QPA_PLATFORM=xcb

"$program" >"$work/first.log" 2>&1 &
first=$!

window=""
for _ in $(seq 1 200); do
  window="$(xdotool search --name "^${title}\$" 2>/dev/null | head -n 1)"
  [ -n "$window" ] && break
  kill -0 "$first" 2>/dev/null || fail "the first copy ended before it showed its window"
  sleep 0.1
done
[ -n "$window" ] || fail "no window titled \"$title\""
[ "$(xdotool getwindowname "$window")" = "$title" ] || fail "the window title is \"$(xdotool getwindowname "$window")\""

compgen -G "$WQZQRNX_DRIVES/*/WinQrnX.qzl" >/dev/null || fail "no data folder was made on drive C"

timeout 20 "$program" >"$work/second.log" 2>&1
rc=$?
[ "$rc" -eq 0 ] || fail "the second copy ended with $rc"
xdotool search --name "^${title}\$" 2>/dev/null | grep -qvx "$window" && fail "the second copy opened a window"
sleep 0.5
kill -0 "$first" 2>/dev/null || fail "the first copy ended when the second started"
echo "1 passed, 0 failed"

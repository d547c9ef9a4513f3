#!/usr/bin/env bash
# Starts the station twice on a private virtual display: the second copy must
# end with 0 at once while the first keeps running, and the first copy's main
# window must carry the station's title; showing it makes the data folder.
# The second copy says on stderr where the first runs, also when it is
# started away from that display. Alt+X then ends the first copy.
set -uo pipefail
program="$1"
source "$(dirname "$0")/smoke-lib.sh"

start_station
window="$(wait_window "$title")" || fail "no window titled \"$title\""
[ "$(xdotool getwindowname "$window")" = "$title" ] || fail "the window title is \"$(xdotool getwindowname "$window")\""

compgen -G "$WQZQRNX_DRIVES/*/WinQrnX.qzl" >/dev/null || fail "no data folder was made on drive C"

said="WQzQrnX is already running on display $DISPLAY; its window was brought forward there."
timeout 20 "$program" >"$work/second.log" 2>"$work/second.err"
rc=$?
[ "$rc" -eq 0 ] || fail "the second copy ended with $rc"
xdotool search --name "^${title}\$" 2>/dev/null | grep -qvx "$window" && fail "the second copy opened a window"
grep -qxF "$said" "$work/second.err" || fail "the second copy did not say \"$said\" but: $(cat "$work/second.err")"

# Started without that display, as from another screen or an ssh session.
env -u DISPLAY QT_QPA_PLATFORM=offscreen timeout 20 "$program" >"$work/elsewhere.log" 2>"$work/elsewhere.err"
rc=$?
[ "$rc" -eq 0 ] || fail "the copy started elsewhere ended with $rc"
grep -qxF "$said" "$work/elsewhere.err" || fail "the copy started elsewhere did not say \"$said\" but: $(cat "$work/elsewhere.err")"
idle
kill -0 "$station" 2>/dev/null || fail "the first copy ended when the second started"
end_station "$window"
echo "1 passed, 0 failed"

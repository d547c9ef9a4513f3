#!/usr/bin/env bash
# The converter library's window on a private virtual display, called as the
# station will call it: the window shows its log line and lime status line
# and asks for a file; Escape in the open dialog cancels, and the call
# returns 0 with the last two buffers empty.
set -uo pipefail
program="$1"
source "$(dirname "$0")/smoke-lib.sh"

start_station
window="$(wait_window 'External  Image Import')" || fail "no import window"
dialog="$(wait_window 'Read File')" || fail "the import window asked for no file"
lime="$(wait_colour '#00FF00' 2000)"
[ "$lime" -gt 2000 ] || fail "no lime status line ($lime lime pixels)"
[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/screen.png" "$WQ_SMOKE_KEEP"

answer_window "$dialog" key Escape
wait_exit "the call did not return after the dialog was cancelled"
grep -qx 'result=0 fourth="" fifth=""' "$work/station.log" || fail "the call returned: $(cat "$work/station.log")"
echo "1 passed, 0 failed"

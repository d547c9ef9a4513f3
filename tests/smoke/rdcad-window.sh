#!/usr/bin/env bash
# The CAD reader library's work window by real input: a small driver calls
# RdCad for a copy of the sample board as the station will; the file dialog
# shown at start takes the board's parts point file typed in by the user; the
# window then shows its grid, pane, buttons and status panels; a drag of the
# splitter moves the grid's right edge; EXIT leaves with the result 0.
set -uo pipefail
program="$1"
sample="$2"
source "$(dirname "$0")/smoke-lib.sh"

open_work_window "$program" "$sample"
shot window
[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/window.png" "$WQ_SMOKE_KEEP"

before="$(splitter_at "$work/window.png")"
[ -n "$before" ] && [ "$before" -gt 100 ] || fail "no splitter right of the grid (at '$before')"

middle=$((Y + HEIGHT / 2))
xdotool mousemove --sync $((X + before + 2)) $middle mousedown 1
xdotool mousemove --sync $((X + before - 100)) $middle
xdotool mousemove --sync $((X + before - 198)) $middle mouseup 1
settle
keep dragged
after="$(splitter_at "$work/dragged.png")"
[ -n "$after" ] && [ $((before - after)) -eq 200 ] || fail "the splitter drag moved the grid's edge from $before to $after"

# EXIT is the second button of the second row of the control panel.
click_work_button "$after" 1 1
wait_exit "EXIT did not end the work window"
grep -q '^RdCad returned 0$' "$work/station.log" || fail "RdCad did not return 0: $(cat "$work/station.log")"
echo "splitter $before -> $after; $(cat "$work/station.log")"
echo "1 passed, 0 failed"

#!/usr/bin/env bash
# Tools > Customize by real input: Add makes a tool for a small script that
# writes a file, OK puts it behind the fixed items of the Tools menu, and its
# item runs the script. Alt+X stores the tool; started again, the station
# has it in its menu and it runs again. The Help menu's help and
# introduction items are disabled (no help file ships), and Alt+X ends the
# station with status 0 both times.
set -uo pipefail
program="$1"
source "$(dirname "$0")/smoke-lib.sh"

tool="$work/tool.sh"
printf '#!/bin/sh\nprintf ran >>"%s"\n' "$work/ran.txt" >"$tool"
chmod +x "$tool"

# The last item of the Tools menu, by keys.
run_last_tool() {
  open_menu "$main" alt+t || fail "Alt+T opened no Tools menu"
  xdotool key Up Return; settle
}
ran_is() { [ "$(cat "$work/ran.txt" 2>/dev/null)" = "$1" ]; }
wait_ran() {
  wait_for ran_is "$1" && return 0
  fail "the tool did not run (ran.txt: $(cat "$work/ran.txt" 2>/dev/null))"
}

start_station
main="$(wait_window "$title")" || fail "no main window"
settle
open_menu "$main" alt+t || fail "Alt+T opened no Tools menu"
xdotool key Return
customize="$(wait_window 'Customize\.\.\.')" || fail "no Customize dialog"
settle
click_in "$customize" 314 20                     # Add
add="$(wait_window 'Add')" || fail "no Add Tool dialog"
settle
answer_window "$add" type --delay 20 'Smoke Tool'
xdotool key Tab
xdotool type --delay 10 "$tool"
shot add
xdotool key Return
wait_gone 'Add' || fail "the Add Tool dialog stayed open"
settle
shot customize
click_in "$customize" 314 200                    # OK
wait_gone 'Customize\.\.\.' || fail "the Customize dialog stayed open"
settle
run_last_tool
wait_ran ran
open_menu "$main" alt+h || fail "Alt+H opened no Help menu"
shot help
xdotool key Escape; settle
end_station "$main"
grep -qF '"ToolTitle6"=sz:"Smoke Tool"' "$WQZQRNX_REGISTRY" || fail "the tool was not stored"

start_station
main="$(wait_window "$title")" || fail "no main window after the restart"
settle
open_menu "$main" alt+t || fail "Alt+T opened no Tools menu"
shot tools
xdotool key Escape; settle
run_last_tool
wait_ran ranran
if [ -n "${WQ_SMOKE_KEEP:-}" ]; then
  cp "$work/customize.png" "${WQ_SMOKE_KEEP%.png}-customize.png"
  cp "$work/help.png" "${WQ_SMOKE_KEEP%.png}-help.png"
  cp "$work/tools.png" "$WQ_SMOKE_KEEP"
fi
end_station "$main"
echo "the tool ran before and after the restart"
echo "1 passed, 0 failed"

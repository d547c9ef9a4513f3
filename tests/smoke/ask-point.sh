#!/usr/bin/env bash
# Ask Point on the sample board by real input, through station_driver: this
# edition hides the function bar, so the driver presses its Ask Point button
# and shows the APS points, the lines and mm, as F5, F4 and Ctrl+U will. A
# click on the test point R7.1 opens Point Info2; Edit, X typed as 40 (mm)
# and Enter move the point left on the screen. A click where a trace meets
# U1's pad shows Point Info with the pad in red, OK the trace in yellow, and
# the next OK closes it and leaves the view as drawn. Alt+X asks to save the
# changed points; Yes writes R7.1 at 40.164 mm (1581.26 mils) and the station
# ends with status 0.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
source "$(dirname "$0")/smoke-lib.sh"

bash "$seed" "$sample" >/dev/null || fail "the sample board could not be put into the data folder"
start_driver 'C:\WinQrnX.qzl\DEMO' AskPoint
main="$(wait_window "$title")" || fail "no main window"
confirm_layers
wait_colour '#FF00FF' 1000 >/dev/null

# The top side's test points are the pull-up resistors' pads; the lowest pair
# on the screen is R7's, at (1660, 600) and (1740, 600) on the board.
settle
shot board
read -r x1 y1 <<<"$(points board | tail -n 2 | head -n 1)"
read -r x2 y2 <<<"$(points board | tail -n 1)"
[ -n "${x1:-}" ] && [ "$y1" = "$y2" ] && [ "$x2" -gt "$x1" ] || fail "the test points of R7 were not found"

# Hovering, then a click on R7.1.
xdotool mousemove --sync "$x1" "$y1"
settle
xdotool mousemove --sync $((x1 + 1)) "$y1" click 1
info="$(wait_window 'Ask Point - APS Data  Grid:0')" || fail "a click on R7.1 opened no Point Info2"
settle
shot point-info
click_in "$info" 45 163          # Edit: the X field takes the focus
xdotool type --delay 50 '40'
xdotool key Return
wait_gone 'Ask Point - APS Data  Grid:0' || fail "OK did not close Point Info2"
settle
shot moved
read -r moved _ <<<"$(points moved | tail -n 2 | head -n 1)"
[ "$moved" -lt $((x1 - (x2 - x1) / 4)) ] || fail "R7.1 did not move left ($x1 -> $moved)"

# U1 pin 9's pad at (1100, 600) meets the trace to R7.1; 20 mils right of
# the pad's centre the cursor is on both.
red="$(count_colour "$work/moved.png" '#FF0000')"
yellow="$(count_colour "$work/moved.png" '#FFFF00')"
xdotool mousemove --sync $((x1 - (x2 - x1) * 540 / 80)) "$y1" click 1
info="$(wait_window 'Ask Point - Gerber Image')" || fail "a click on the pad opened no Point Info"
settle
shot pad
[ "$(count_colour "$work/pad.png" '#FF0000')" -gt $((red + 100)) ] || fail "the pad was not shown in red"
answer_window "$info" key Return
settle
shot trace
[ "$(count_colour "$work/trace.png" '#FFFF00')" -gt $((yellow + 100)) ] || fail "OK did not show the trace in yellow"
xdotool key Return
wait_gone 'Ask Point - Gerber Image' || fail "the OK after the last element did not close Point Info"
settle
shot after
[ "$(count_colour "$work/after.png" '#FF0000')" -le $((red + 10)) ] || fail "the highlights stayed"
[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/trace.png" "$WQ_SMOKE_KEEP"

# The station asks to save the changed points; Yes writes them.
save_points_and_exit "$main"
x="$(aps_field 32 16)"
awk -v x="$x" 'BEGIN { exit !(x > 1581.2 && x < 1581.3) }' || fail "R7.1 was saved at X $x"
echo "R7.1 moved from $x1 to $moved on the screen and was saved at X $x mils"
echo "1 passed, 0 failed"

#!/usr/bin/env bash
# The shift tools on the sample board by real input. This edition hides the
# function bar, so station_driver shows it (with the APS and parts points),
# as its Option item will, and tells where its buttons are; the buttons and
# the board are then clicked by real input, and cursor_probe reads the cursor
# the X server shows after each click.
# Shift APS Data: a click on R7.1, then one beside U1 pin 9's round pad, moves
# the top side's test points until R7.1 sits on the pad's centre. Shift
# Gerber Image: a click on R7's pad, then one on R7.1, moves the copper of
# both layers under the points (the layer files are rewritten at once). A
# shift begun and given up by the popup's Cancel moves nothing. Set
# Coordinate for Probe on R7.1 opens the X/Y dialog on its fixture pair
# (1660, 600); X typed as 1700 moves every point's fixture X by 40. Alt+X
# asks to save the points; Yes writes them and the station ends with status 0.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
source "$(dirname "$0")/smoke-lib.sh"
probe="$(dirname "$program")/cursor_probe"

bash "$seed" "$sample" >/dev/null || fail "the sample board could not be put into the data folder"
start_driver 'C:\WinQrnX.qzl\DEMO' FunctionBar
main="$(wait_window "$title")" || fail "no main window"
confirm_layers
wait_colour '#FF00FF' 1000 >/dev/null
await "the driver's place of the SpeedWire1 button" in_log '^SpeedWire1 '
button() { awk -v b="$1" '$1 == b { print $2, $3 }' "$work/station.log"; }
read -r shift_image_x shift_image_y <<<"$(button WireCopy1)"
read -r shift_aps_x shift_aps_y <<<"$(button WireInsert1)"
read -r probe_x probe_y <<<"$(button SpeedWire1)"
[ -n "${probe_y:-}" ] || fail "the driver did not tell where the function bar's buttons are"

# The program's own cursors are 17 by 17 with the hot spot in the middle.
cursor() { "$probe" | cut -d' ' -f1-2; }
expect_cursor() {
  local now
  now="$(cursor)"
  [ "$now" = "$1" ] || fail "$2: the cursor is $now, not $1"
}
near() { [ $(($1 - $2)) -le 2 ] && [ $(($2 - $1)) -le 2 ]; }
first_x() { od -An -t f4 -j $((64 + 16)) -N 4 "$1" | tr -d ' '; }
top_layer="$(find "$WQZQRNX_DRIVES" -ipath '*DEMO/TOP/QRNW.QZL' | head -n 1)"
copper_before="$(first_x "$top_layer")"

# R7's test points are the lowest pair on the top side, at (1660, 600) and
# (1740, 600) on the board; U1 pin 9's round pad is at (1100, 600).
settle
shot board
read -r x1 y1 <<<"$(points board | tail -n 2 | head -n 1)"
read -r x2 y2 <<<"$(points board | tail -n 1)"
[ -n "${x1:-}" ] && [ "$y1" = "$y2" ] && [ "$x2" -gt "$x1" ] || fail "the test points of R7 were not found"
pad=$((x1 - (x2 - x1) * 560 / 80))

# Shift APS Data: reference R7.1, target beside the pad's centre.
xdotool mousemove --sync "$shift_aps_x" "$shift_aps_y" click 1
xdotool mousemove --sync "$x1" "$y1"
settle
board_cursor="$(cursor)"
xdotool click 1
settle
expect_cursor "17x17 8,8" "after the reference"
xdotool mousemove --sync $((pad + 2)) $((y1 - 1)) click 1
settle
expect_cursor "$board_cursor" "after the target"
shot points-moved
read -r moved my <<<"$(points points-moved | awk -v y="$y1" '$2 == y' | head -n 1)"
near "${moved:-0}" "$pad" || fail "R7.1 did not land on the pad's centre ($pad): it is at ${moved:-nowhere}"

# Shift Gerber Image: reference R7's pad where R7.1 stood, target R7.1.
xdotool mousemove --sync "$shift_image_x" "$shift_image_y" click 1
xdotool mousemove --sync "$x1" "$y1" click 1
settle
expect_cursor "17x17 8,8" "after the image's reference"
xdotool mousemove --sync "$pad" "$y1" click 1
settle
expect_cursor "$board_cursor" "after the image's target"
copper_after="$(first_x "$top_layer")"
awk -v a="$copper_before" -v b="$copper_after" 'BEGIN { exit !(a - b > 559.9 && a - b < 560.1) }' ||
  fail "the top layer's first record moved from $copper_before to $copper_after, not by -560"
shot image-moved

# A shift given up by the popup's Cancel: the next click is a reference again.
read -r ax ay <<<"$(points image-moved | tail -n 2 | head -n 1)"
xdotool mousemove --sync "$shift_aps_x" "$shift_aps_y" click 1
xdotool mousemove --sync "$ax" "$ay" click 1
settle
expect_cursor "17x17 8,8" "after a reference"
open_menu_with click 3 || fail "no popup menu after the reference"
shot popup
xdotool key Down Down Down Down Return
settle
expect_cursor "$board_cursor" "after Cancel"
xdotool mousemove --sync $((ax + 40)) $((ay - 60)) click 1
settle
shot cancelled
[ "$(points cancelled)" = "$(points image-moved)" ] || fail "a click after Cancel moved the points"

# Set Coordinate for Probe on R7.1: X typed as 1700.
xdotool mousemove --sync "$probe_x" "$probe_y" click 1
xdotool mousemove --sync "$ax" "$ay" click 1
xy="$(wait_window 'Set Coordinate for Probe')" || fail "a click on R7.1 opened no X/Y dialog"
settle
shot probe-dialog
[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/probe-dialog.png" "$WQ_SMOKE_KEEP"
answer_window "$xy" key ctrl+a
xdotool type --delay 50 '1700'
xdotool key Return
wait_gone 'Set Coordinate for Probe' || fail "OK did not close the X/Y dialog"

# The station asks to save the changed points; Yes writes them.
save_points_and_exit "$main"
x="$(aps_field 32 16)" ux="$(aps_field 32 28)" ux0="$(aps_field 0 28)"
awk -v x="$x" -v u="$ux" -v u0="$ux0" 'BEGIN { exit !(x == 1100 && u == 1700 && u0 == 190) }' ||
  fail "R7.1 was saved at X $x with UX $ux, the first point with UX $ux0"
echo "R7.1 landed on U1 pin 9's pad ($x1 -> $moved on the screen), the copper followed, and R7.1 was saved at X $x, UX $ux"
echo "1 passed, 0 failed"

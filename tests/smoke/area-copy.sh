#!/usr/bin/env bash
# Area Copy on a copy of the sample board by real input. This edition hides
# the function bar, so station_driver shows it (with the APS and parts
# points) and tells where its Area Copy button is; the button, the board and
# the dialog are then used by real input. A region around J1's four lower
# pads opens "Area Copy" with the region marked; X step 500, the Y-Shift
# button (Y step 0) and Qty 3 draw those pads twice more, 500 and 1000 mils
# to the right. Alt+X ends the station; started again on the board, it still
# shows the three sets of pads.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
source "$(dirname "$0")/smoke-lib.sh"

bash "$seed" "$sample" >/dev/null || fail "the sample board could not be put into the data folder"

open_function_bar_board WireMap1
shot board
sample_board_scale board
# box X1 Y1 X2 Y2: the screen rectangle of a board box, as a crop geometry.
box() {
  local x1 y1 x2 y2
  x1="$(screen_x "$1")" y1="$(screen_y "$4")" x2="$(screen_x "$3")" y2="$(screen_y "$2")"
  echo "$((x2 - x1 + 1))x$((y2 - y1 + 1))+$x1+$y1"
}
# J1's four lower pads, (150, 400) .. (150, 700), and where their copies go.
source_box="$(box 120 370 180 730)"
first_copy="$(box 620 370 680 730)"
second_copy="$(box 1120 370 1180 730)"
copper='#00FFFF'
pads="$(count_in board "$source_box" "$copper")"
[ "$pads" -gt 1000 ] || fail "no copper where J1's lower pads should be ($pads pixels)"
first_before="$(count_in board "$first_copy" "$copper")"
second_before="$(count_in board "$second_copy" "$copper")"

xdotool mousemove --sync "$tool_x" "$tool_y" click 1
settle

gx1="$(screen_x 100)" gy1="$(screen_y 740)" gx2="$(screen_x 200)" gy2="$(screen_y 360)"
xdotool mousemove --sync "$gx1" "$gy1" mousedown 1
xdotool mousemove --sync $(((gx1 + gx2) / 2)) $(((gy1 + gy2) / 2))
xdotool mousemove --sync "$gx2" "$gy2" mouseup 1
dialog="$(wait_window 'Area Copy')" || fail "a region with Area Copy opened no dialog"
settle
shot dialog
band_width=$((gx2 - gx1 + 1))
[ "$(count_in dialog "${band_width}x1+$gx1+$gy2" '#FFFFFF')" -ge $((band_width - 2)) ] ||
  fail "the region's rubber band is not on the screen while the dialog asks"

# The dialog's fields and buttons, in its client pixels: the X step's whole
# number, the Y-Shift button, Qty and OK.
click_in "$dialog" 86 22
xdotool key ctrl+a
xdotool type --delay 20 "500"
click_in "$dialog" 34 50
click_in "$dialog" 80 110
xdotool key ctrl+a
xdotool type --delay 20 "3"
settle
shot typed
click_in "$dialog" 115 148
wait_gone 'Area Copy' || fail "OK did not close the Area Copy dialog"
settle
shot copied

# Each copy of the pads brings copper where there was none: at least a
# quarter of what the pads with their trace stubs cover (copper already lying
# in the copy's box is counted before and after).
grown() { echo $(($(count_in "$1" "$2" "$copper") - $3)); }
first_grown="$(grown copied "$first_copy" "$first_before")"
second_grown="$(grown copied "$second_copy" "$second_before")"
[ "$first_grown" -gt $((pads / 4)) ] && [ "$second_grown" -gt $((pads / 4)) ] ||
  fail "the pads were not copied 500 and 1000 mils to the right (+$first_grown, +$second_grown of $pads)"
[ "$(count_in copied "$source_box" "$copper")" -eq "$pads" ] || fail "the pads copied moved from their place"
echo "Area Copy with X step 500 and Qty 3 drew J1's lower pads at X 650 and 1150 (+$first_grown, +$second_grown pixels)"

end_station "$main"
open_function_bar_board WireMap1
shot reopened
for b in "$source_box" "$first_copy" "$second_copy"; do
  [ "$(count_in reopened "$b" "$copper")" -eq "$(count_in copied "$b" "$copper")" ] ||
    fail "the reopened board differs in $b"
done
echo "reopened: the pads stand three times"
[ -n "${WQ_SMOKE_SHOTS:-}" ] && cp "$work"/*.png "$WQ_SMOKE_SHOTS/"
[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/copied.png" "$WQ_SMOKE_KEEP"
end_station "$main"
echo "1 passed, 0 failed"

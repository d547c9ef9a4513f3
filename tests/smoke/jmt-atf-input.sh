#!/usr/bin/env bash
# A JMT list and an ATG-ATF panel through the Input command on the sample
# board, by real input: this edition hides the command, so station_driver
# opens the board and runs the APS input. In the input dialog Tab reaches
# the format list and Downs pick the format (JMT the tenth, ATG-ATF the
# eleventh). The JMT list holds three top-side and two bottom-side points;
# "TOP" in "Select Load Side" and OK load the three, which the board shows
# (fuchsia). A second run loads an ATG-ATF panel of two points stepped three
# times 500 mils to the right: six points show. The Key In window in "Panel
# Distance" mode then locates 3+300+300, panel 3's copy of the first point.
# Alt+X ends the station with exit status 0 each time.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
source "$(dirname "$0")/smoke-lib.sh"

bash "$seed" "$sample" >/dev/null || fail "the sample board could not be put into the data folder"
board="$WQZQRNX_DRIVES/c/WinQrnX.qzl/DEMO"
# Mils 300, 700 and 1100 across at 300 up on the top side (JMT side 1), two
# more at 1200 up on the bottom side.
{
  printf 'JMT POINT LIST\r\nBOARD DEMO\r\n*** DATA BLOCK ***\r\n'
  printf '1,0,762,762,1,0,0,0,0,0,0,0,3\r\n2,0,1778,762,1,0,0,0,0,0,0,0,1\r\n3,0,2794,762,1,0,0,0,0,0,0,0,2\r\n'
  printf '4,0,762,3048,0,0,0,0,0,0,0,0,4\r\n5,0,1778,3048,0,0,0,0,0,0,0,0,5\r\n'
} >"$board/BOARD.AN2"
# Points at (300, 300) and (300, 800) mils; panels 2 and 3 at 500 and 1000.
printf 'ATG-ATF DEMO\r\nUNIT:MM:100\r\nSTEP:3:O:0,0:1270,0\r\n%%\r\nX762Y762 V1 I1 @1\r\nY2032 V1 @\r\n' >"$board/BOARD.LES"

input_format() {
  start_driver 'C:\WinQrnX.qzl\DEMO' InputAps
  main="$(wait_window "$title")" || fail "no main window"
  confirm_layers
  dialog="$(wait_window 'Load APS Data')" || fail "no input dialog"
  settle
  choose_input_files "$dialog" "$1" "\"$2\""
}

input_format 9 BOARD.AN2
side="$(wait_window 'Select Load Side')" || fail "no load side chooser"
settle
keep chooser
click_in "$side" 100 48   # TOP
settle
click_in "$side" 77 96    # OK
wait_gone 'Select Load Side' || fail "OK left the load side chooser open"
wait_colour '#FF00FF' 100 >/dev/null
settle
shot jmt
jmt="$(board_points jmt)"
[ "$jmt" -eq 3 ] || fail "the JMT import shows $jmt points, not the 3 of the top side"
end_station "$main"

input_format 10 BOARD.LES
wait_colour '#FF00FF' 100 >/dev/null
settle
shot panels
panels="$(board_points panels)"
[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/panels.png" "$WQ_SMOKE_KEEP"
[ "$panels" -eq 6 ] || fail "the ATG-ATF import shows $panels points, not 2 in each of 3 panels"
grep -qE '^3:(1000|999\.99)' "$board/Panel_Data.ini" || fail "the panel file has no panel 3 at 1000 mils"

# The Key In button, six clicks on its mode label to "Panel Distance", then
# 3+300+300 and OK: no not-found box, a marked pad.
eval "$(xdotool getwindowgeometry --shell "$main")"
mx=$X my=$Y
click_in "$main" 329 42
keyin="$(wait_window 'Key In\.\.\.')" || fail "the Key In button opened no Key In window"
settle
for n in 1 2 3 4 5 6; do
  click_in "$keyin" $((50 + 4 * n)) 16
  settle
done
click_in "$keyin" 140 38
xdotool type --delay 50 "3+300+300"
click_in "$keyin" 158 330
wait_gone 'Key In\.\.\.' || fail "OK left the Key In window open"
settle
xdotool search --onlyvisible --name '^Error Message$' >/dev/null 2>&1 && fail "3+300+300 was not found"
keep located
expect_marked_pad located

end_station "$main"
echo "JMT top side: $jmt points; ATG-ATF: $panels points; panel 3 located, $marked pixels marked"
echo "1 passed, 0 failed"

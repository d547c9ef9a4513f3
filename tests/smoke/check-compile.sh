#!/usr/bin/env bash
# The check compile and the compile on the sample board, with its test
# points and part pins shown (station_driver shows them). View > Check
# Compile ( Full )... by real input fills the check dialog's memo; its OK
# closes it. Then, on a copy of the board whose top layer is its bottom one
# (so that the points on pads of the top side only lie on no copper),
# station_driver runs the compile of the hidden Edit menu: the report box of
# unusual points comes over the compile dialog, and after both are closed
# Alt+X saves the compiled points and ends the station with exit status 0.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
source "$(dirname "$0")/smoke-lib.sh"

bash "$seed" "$sample" >/dev/null || fail "the sample board could not be put into the data folder"
data="$WQZQRNX_DRIVES/c/WinQrnX.qzl"

open_board() {
  start_driver "C:\\WinQrnX.qzl\\$1" "$2"
  confirm_layers
  main="$(wait_window "$title")" || fail "no main window"
  wait_colour '#00FFFF' 2000 >/dev/null
}
# Visible windows with exactly this name, one id a line.
windows_named() { xdotool search --onlyvisible --name "^($1)\$" 2>/dev/null; }
count_windows() { windows_named "$1" | wc -l; }
windows_are() { [ "$(count_windows "$1")" -eq "$2" ]; }

# View > Check Compile ( Full )...: the third item up from the first of the
# board's View menu, which ends with the two align crosses.
open_board DEMO ShowPointSets
open_menu "$main" alt+v || fail "Alt+V opened no View menu"
xdotool key --delay 100 Up Up Up Return
check="$(wait_window 'Check Compile \( Full \)\.\.\.')" || fail "no check dialog"
settle
import -window "$check" "$work/check.png"
[ -n "${WQ_SMOKE_KEEP:-}" ] && "$screen_shot" "${WQ_SMOKE_KEEP%.png}-check.png"
# Dark pixels of text in the memo.
text="$(convert "$work/check.png" -crop 260x230+10+10 +repage -colorspace gray -threshold 50% \
        -format '%[fx:round(w*h*(1-mean))]' info:)"
[ "$text" -gt 300 ] || fail "the check dialog's memo stayed empty ($text dark pixels)"
click_in "$check" 149 268   # OK
wait_gone 'Check Compile \( Full \)\.\.\.' || fail "the check dialog stayed open after OK"
end_station "$main"

# The compile on the board whose top pads are gone.
cp -R "$data/DEMO" "$data/SHIFTED"
cp "$data/SHIFTED/BOTTOM/QRNW.QZL" "$data/SHIFTED/TOP/QRNW.QZL"
before="$(md5sum <"$data/SHIFTED/ApsW.QRN")"
open_board SHIFTED Compile
wait_for windows_are 'Compile APS / PARTS ' 2 || fail "no report box over the compile dialog"
# The report box lies over the compile dialog: the last in stacking order.
report="$(windows_named 'Compile APS / PARTS ' | tail -n 1)"
keep compile
answer_window "$report" key Return
wait_for windows_are 'Compile APS / PARTS ' 1 || fail "the report box stayed open"
dialog="$(wait_window 'Compile APS / PARTS ')" || fail "the compile dialog went with the report box"
[ -n "${WQ_SMOKE_KEEP:-}" ] && "$screen_shot" "${WQ_SMOKE_KEEP%.png}-marks.png"
click_in "$dialog" 159 60   # OK
wait_gone 'Compile APS / PARTS ' || fail "the compile dialog stayed open after OK"
# The compiled points are changed: the close asks, and Yes saves them.
answer_window "$main" key alt+x
question="$(wait_window 'Message\.\.\.')" || fail "no question about the changed points"
answer_window "$question" key Return
wait_exit "Yes to the question did not end the station"
[ "$(md5sum <"$data/SHIFTED/ApsW.QRN")" != "$before" ] || fail "the compiled APS points were not saved"
echo "1 passed, 0 failed"

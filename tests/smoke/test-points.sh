#!/usr/bin/env bash
# The test-point tools of the work window by real input: rdcad_driver calls
# the library for a copy of the sample board and the file dialog shown at
# start takes the board's parts point file. Mark TP lays the test-point
# panel over the buttons; "TP" typed and Extract find none on this board,
# "r" and Extract number the 20 resistor pins; SAVE as QZF writes
# "QRNPARTS.QZF" into the board folder and says so in the "Remind" box.
# EXIT hides the panel; Change... shows the part-name dialog above the work
# window, and a click in the grid selects a cell there while the dialog
# stays on top. "R" to "RES" and OK report the count in a box; Exit hides the
# dialog, and EXIT with Yes saves the renamed parts: RdCad returns 1.
set -uo pipefail
program="$(realpath "$1")"
sample="$2"
source "$(dirname "$0")/smoke-lib.sh"

board="$WQZQRNX_DRIVES/c/WinQrnX.qzl/DEMO"
qzf="$board/QRNPARTS.QZF"
# A 32-bit integer of a file at an offset.
int_at() { od -An -t d4 -j "$2" -N 4 "$1" | tr -d ' '; }
click_at() { xdotool mousemove --sync $((X + $1)) $((Y + $2)) click 1; }

open_work_window "$program" "$sample"
keep loaded
edge="$(splitter_at "$work/loaded.png")"
[ -n "$edge" ] && [ "$edge" -gt $((WIDTH / 2)) ] || fail "the parts did not fill the grid (edge '$edge')"

# Mark TP is the second button of the fourth row; the panel then lies at
# the top of the control panel, in its middle.
click_work_button "$edge" 1 3
settle
ctrl_left=$((edge + 5)) ctrl_width=$((WIDTH - edge - 14)) ctrl_top=$((HEIGHT - 27 - 128))
tp_left=$((ctrl_left + (ctrl_width - 226) / 2)) tp_top=$((ctrl_top + 2))
extract_with() {
  click_at $((tp_left + 68)) $((tp_top + 34))
  xdotool key ctrl+a
  xdotool type --delay 20 "$1"
  click_at $((tp_left + 177)) $((tp_top + 34))
  settle
}
extract_with TP
keep extract-tp
extract_with r
keep extract-r

# SAVE as QZF, and the "Remind" box.
click_at $((tp_left + 177)) $((tp_top + 80))
remind="$(wait_window 'Remind')" || fail "SAVE as QZF said nothing"
settle
keep remind
answer_window "$remind" key Return
wait_gone 'Remind' || fail "the Remind box stayed open"
[ -f "$qzf" ] || fail "no QRNPARTS.QZF in the board folder"
[ "$(stat -c %s "$qzf")" -eq $((9440 + 60 * 64)) ] || fail "QRNPARTS.QZF does not hold the 60 pins"
[ "$(head -c 8 "$qzf")" = "QZF720WB" ] || fail "QRNPARTS.QZF has no label"
[ "$(int_at "$qzf" 72)" -eq 60 ] && [ "$(int_at "$qzf" 9336)" -eq 20 ] ||
  fail "QRNPARTS.QZF counts $(int_at "$qzf" 72) records and $(int_at "$qzf" 9336) test points, not 60 and 20"
# R1.1 is the 25th pin: a test point at 410, 1100.
r1="$((9440 + 24 * 64))"
[ "$(od -An -t u1 -j $((r1 + 60)) -N 1 "$qzf" | tr -d ' ')" -eq 1 ] || fail "R1.1 is no test point in the file"
[ "$(od -An -t f4 -j $((r1 + 16)) -N 8 "$qzf" | xargs)" = "410 1100" ] || fail "R1.1 does not lie at 410, 1100"

# EXIT of the panel, a click in the grid, then Change... (second button of
# the third row).
click_at $((tp_left + 177)) $((tp_top + 108))
settle
click_at 60 30
settle
click_work_button "$edge" 1 2
dialog="$(wait_window 'Change Parts name: ')" || fail "Change... showed no part-name dialog"
settle
keep dialog
eval "$(xdotool getwindowgeometry --shell "$dialog" | sed 's/^/D/')"
# The grid stays usable: a click on a name further down selects it, and the
# dialog's buttons are drawn as before, over the work window (its edit box
# loses the focus to the grid).
click_at 60 150
settle
keep grid-clicked
xdotool search --onlyvisible --name '^Change Parts name: $' >/dev/null || fail "the dialog went away with the click in the grid"
[ "$(differ_in dialog grid-clicked "${DWIDTH}x40+${DX}+$((DY + 110))")" -eq 0 ] ||
  fail "the dialog is not drawn over the work window after the click in the grid"
[ "$(differ_in dialog grid-clicked "200x200+$((X + 10))+$((Y + 20))")" -gt 0 ] ||
  fail "the click in the grid changed nothing there"

# R to RES in the dialog, and the count box.
xdotool mousemove --sync $((DX + 130)) $((DY + 27)) click 1
xdotool key ctrl+a
xdotool type --delay 20 "R"
xdotool mousemove --sync $((DX + 130)) $((DY + 57)) click 1
xdotool key ctrl+a
xdotool type --delay 20 "RES"
xdotool mousemove --sync $((DX + 57)) $((DY + 132)) click 1
count_box="$(wait_window 'Change Parts name')" || fail "OK in the part-name dialog said nothing"
settle
keep renamed
answer_window "$count_box" key Return
wait_gone 'Change Parts name' || fail "the count box stayed open"
dialog="$(wait_window 'Change Parts name: ')" || fail "the part-name dialog did not come back after the count"
settle
keep back
xdotool mousemove --sync $((DX + 147)) $((DY + 132)) click 1
wait_gone 'Change Parts name: ' || fail "Exit did not hide the part-name dialog"

# EXIT asks about the renamed parts; Yes saves them.
click_work_button "$edge" 1 1
exit_box="$(wait_window 'EXIT')" || fail "EXIT asked nothing after the renaming"
answer_window "$exit_box" key alt+y
saved="$(wait_window 'Load Parts data')" || fail "no report of the save"
answer_window "$saved" key Return
wait_exit "the work window stayed open after the save"
grep -q '^RdCad returned 1$' "$work/station.log" || fail "RdCad did not return 1: $(cat "$work/station.log")"
name_of() { tail -c +$(($(record_at "$1" 48) + 1)) "$board/PartsW.QRN" | head -c 8 | tr -d '\0'; }
[ "$(name_of 24)" = "RES1.1" ] && [ "$(name_of 55)" = "RES10.2" ] && [ "$(name_of 10)" = "U1.1" ] ||
  fail "the saved parts are named $(name_of 24), $(name_of 55), $(name_of 10)"
echo "QRNPARTS.QZF: $(stat -c %s "$qzf") bytes, 20 test points; R1.1 saved as $(name_of 24)"
echo "1 passed, 0 failed"

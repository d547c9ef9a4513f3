#!/usr/bin/env bash
# The BOM window by real input, from the work window of a small driver that
# calls RdCad for a copy of the sample board: "Load BOM" opens the BOM window
# with its file dialog, a BOM text picked there shows in the pane, a drag
# moves the splitter, typing goes into the pane, Cancel leaves the window
# and EXIT then leaves the work window with the result 0.
set -uo pipefail
program="$1"
sample="$2"
bom="$3"
source "$(dirname "$0")/smoke-lib.sh"

open_bom_window "$program" "$sample" "$bom"

# After a read the splitter stands 345 pixels left of the window's right
# edge; dragged 150 to the left, the pane widens.
split=$((WIDTH - 345))
middle=$((Y + HEIGHT / 3))
xdotool mousemove --sync $((X + split + 2)) $middle mousedown 1
xdotool mousemove --sync $((X + split - 70)) $middle
xdotool mousemove --sync $((X + split - 148)) $middle mouseup 1
settle
keep dragged
changed="$(compare -metric AE "$work/read.png" "$work/dragged.png" null: 2>&1 | cut -d' ' -f1)"
[ "${changed%.*}" -gt 1000 ] || fail "the splitter drag changed nothing on the screen ($changed)"

# Typing at the start of the pane puts a line above the BOM text.
xdotool mousemove --sync $((X + split - 100)) $((Y + 12)) click 1
xdotool key ctrl+Home
xdotool type --delay 30 "TYPED LINE"
xdotool key Return
settle
keep typed
changed="$(compare -metric AE "$work/dragged.png" "$work/typed.png" null: 2>&1 | cut -d' ' -f1)"
[ "${changed%.*}" -gt 50 ] || fail "typing changed nothing in the pane ($changed)"

# Cancel is the last of the four buttons, right under the pane.
xdotool mousemove --sync $((X + WIDTH - 58)) $((Y + HEIGHT - 270)) click 1
wait_gone 'Load BOM Data - \[ .* \] - \[ bom-demo.txt \]' || fail "Cancel did not close the BOM window"
settle
X=$work_x Y=$work_y WIDTH=$work_width HEIGHT=$work_height
click_work_button "$edge" 1 1
wait_exit "EXIT did not end the work window"
grep -q '^RdCad returned 0$' "$work/station.log" || fail "RdCad did not return 0: $(cat "$work/station.log")"
echo "BOM read, splitter dragged, text typed, left by Cancel"

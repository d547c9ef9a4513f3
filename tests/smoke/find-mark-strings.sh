#!/usr/bin/env bash
# Finding and marking texts in the work window by real input: rdcad_driver
# calls the library for a copy of the sample board; the file dialog shown at
# start gets the IPC-D-356 entry and the sample export, and Data Trans fills
# the grid. In the grid a click on the first part's name and Ctrl+F open the
# find dialog; "U1-5" typed and Enter make that part's row the current one,
# silently, and Enter again, from there, reports the downward search over.
# In the pane (the export's text) Ctrl+M asks for a text: "gnd" marks every
# net GND in red, larger type, and a box tells how many; the pane's menu
# item UnMark String takes the marks away again.
# EXIT and No leave the window, and RdCad returns 0.
set -uo pipefail
program="$(realpath "$1")"
sample="$2"
ipc="$3"
source "$(dirname "$0")/smoke-lib.sh"

board="$WQZQRNX_DRIVES/c/WinQrnX.qzl/DEMO"
mkdir -p "$(dirname "$board")" && cp -R "$sample" "$board" || fail "the sample board could not be copied"
rm -f "$board/PartsW.QRN"
cp "$ipc" "$board/DEMO.IPC" || fail "the sample export could not be copied"

start_driver 'C:\WinQrnX.qzl\DEMO' English_non-Debug
dialog="$(wait_window 'Load Parts data')" || fail "no file dialog when the window is shown"
settle
choose_cad_export "$dialog" 1 "$board/DEMO.IPC" || fail "the sample export was not chosen as an IPC-D-356 file"
convert_in_work_window
[ -n "$edge" ] && [ "$edge" -gt $((WIDTH / 2)) ] || fail "the grid did not widen after Data Trans (edge '$edge')"

# Where a colour starts in the grid's name column of shot NAME, from the
# window's top; empty when it shows nowhere there. The in-place editor
# selects its text in the style's colour; the current cell of a grid
# without the focus is drawn in the system's highlight colour.
colour_top() {
  convert "$work/$1.png" -crop "100x$((HEIGHT - 60))+$((X + 20))+$Y" +repage \
    -fill black +opaque "$2" -fill white -opaque "$2" -trim info:- 2>/dev/null |
    awk '$3 != "1x1" { split($4, o, "+"); print o[3] }'
}

# The grid: the first part's name, then Ctrl+F and the part U1-5. The hit
# says nothing; Find again from its row finds no other and says so.
xdotool mousemove --sync $((X + 60)) $((Y + 30)) click 1
settle
keep grid-start
start_top="$(colour_top grid-start '#308CC6')"
[ -n "$start_top" ] || fail "the click on the first name selected nothing"
xdotool key ctrl+f
find="$(wait_window 'Find')" || fail "Ctrl+F in the grid showed no find dialog"
answer_window "$find" type --delay 20 "U1-5"
xdotool key Return
window_within 3 'Search String' >/dev/null && fail "U1-5 was not found below the first row"
keep grid-found
found_top="$(colour_top grid-found '#0A246A')"
[ -n "$found_top" ] && [ "$found_top" -gt $((start_top + 100)) ] ||
  fail "the grid does not show U1-5's row as the current one (row 1 at $start_top, now '$found_top')"
answer_window "$find" key Return
over="$(wait_window 'Search String')" || fail "Find again below U1-5 said nothing"
settle
keep grid-over
answer_window "$over" key Return
wait_gone 'Search String' || fail "the box stayed open"
answer_window "$find" key Escape
wait_gone 'Find' || fail "the find dialog stayed open"

# The pane: Ctrl+M, "GND", and the count box.
pane_x=$((X + edge + 60)) pane_y=$((Y + 60))
xdotool mousemove --sync "$pane_x" "$pane_y" click 1
settle
keep pane-start
before_red="$(count_in pane-start "$((WIDTH - edge - 10))x$((HEIGHT / 2))+$((X + edge + 5))+$Y" '#FF0000')"
xdotool key ctrl+m
ask="$(wait_window 'Mark String')" || fail "Ctrl+M in the pane asked nothing"
answer_window "$ask" type --delay 20 "gnd"
xdotool key Return
count_box=""
count_box_shown() {
  local id
  for id in $(xdotool search --onlyvisible --name '^Mark String$' 2>/dev/null); do
    [ "$id" != "$ask" ] && count_box="$id"
  done
  [ -n "$count_box" ]
}
await "a box with the count" count_box_shown
settle
keep marked
answer_window "$count_box" key Return
wait_gone 'Mark String' || fail "the count box stayed open"
settle
keep marked-shown
marked_red="$(count_in marked-shown "$((WIDTH - edge - 10))x$((HEIGHT / 2))+$((X + edge + 5))+$Y" '#FF0000')"
[ "$marked_red" -gt $((before_red + 50)) ] || fail "the marks are not red ($before_red, then $marked_red red pixels)"

# UnMark String is the sixth entry of the pane's menu.
popup_in "$window" $((edge + 60)) 60 || fail "no menu in the pane"
xdotool key --delay 80 Down Down Down Down Down Down Return
settle
keep unmarked
unmarked_red="$(count_in unmarked "$((WIDTH - edge - 10))x$((HEIGHT / 2))+$((X + edge + 5))+$Y" '#FF0000')"
[ "$unmarked_red" -le "$before_red" ] || fail "UnMark String left red marks ($unmarked_red red pixels)"

# EXIT asks about the unsaved grid; No leaves without saving.
click_work_button "$edge" 1 1
exit_box="$(wait_window 'EXIT')" || fail "EXIT asked nothing"
answer_window "$exit_box" key alt+n
wait_exit "No did not end the work window"
grep -q '^RdCad returned 0$' "$work/station.log" || fail "RdCad did not return 0: $(cat "$work/station.log")"
echo "the current name at $start_top before Find, at $found_top after (from the window's top)"
echo "red pixels in the pane: $before_red before, $marked_red marked, $unmarked_red after UnMark String"
echo "1 passed, 0 failed"

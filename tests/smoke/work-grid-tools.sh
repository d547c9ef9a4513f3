#!/usr/bin/env bash
# The work grid's tools by real input, in the work window of a small driver
# that fills the grid with a dozen part pins once the file dialog shown at
# start is answered: Ctrl+S on a name sorts the rows by their names; the
# grid's menu switches the unit to mm and back to mils; in delete mode two
# rows picked with the mouse go with Ctrl+Del and OK; EXIT and No leave.
# The driver tells what the grid holds after each command.
set -uo pipefail
program="$1"
sample="$2"
source "$(dirname "$0")/smoke-lib.sh"

open_work_window "$program" "$sample"
keep loaded

# The grid's cells: the title row and the rows 20 pixels high, the Item
# column 20 pixels wide and Parts/Pins 100, inside the grid's frame.
cell_x() { case "$1" in item) echo $((X + 12)) ;; name) echo $((X + 73)) ;; esac; }
row_y() { echo $((Y + 2 + $1 * 21 + 10)); }
# The last line the driver wrote about the grid after the command named.
after() { grep "^after $1:" "$work/station.log" | tail -n 1; }
expect_after() {
  local line
  wait_for in_log "^after $1:"
  line="$(after "$1")"
  [[ "$line" == *"$2"* ]] || fail "after $1 the grid holds '$line', not '$2'"
}
# Opens the grid's menu on a row's Item cell (a click on a name would reach
# the in-place editor, which has a menu of its own) and walks it with the
# keys given. No --sync: the pointer may be there already, and xdotool would
# wait for a move that never comes.
grid_menu() {
  local row="$1"; shift
  open_menu_with mousemove "$(cell_x item)" "$(row_y "$row")" click 3 || fail "no menu of the grid"
  xdotool key --delay 80 "$@"
}

# Sorting by the part names: a name cell, then Ctrl+S.
xdotool mousemove --sync "$(cell_x name)" "$(row_y 1)" click 1
xdotool key ctrl+s
expect_after pop1Sort "Parts/Pins C1.1,C1.2,C10.1,J1.1,R1.1,R2.1,R2.2,R10.1,TP3,U2.3,U2.10,U10.1"
expect_after pop1Sort "Item 6,3,12,9,7,2,10,4,11,5,8,1"
settle
keep sorted

# Unit Switch is the third item from the bottom of the grid's menu; mm is
# its third entry and mill its first.
grid_menu 1 Up Up Up Right Down Down Return
expect_after mm1 "unit mm"
expect_after mm1 "Xval 2.540,2.540,45.720,1.001,5.080,6.350,6.350,30.480,38.100,16.256,19.304,25.400"
settle
keep mm
grid_menu 1 Up Up Up Right Return
expect_after mill1 "unit mill"
expect_after mill1 "Xval 100.0,100.0,1800.0,39.4,200.0,250.0,250.0,1200.0,1500.0,640.0,760.0,1000.0"

# Delete Mode is the ninth item from the top; then the rows of C1.2 and
# C10.1 picked by a click and a shifted click, Ctrl+Del, and OK (the
# question preselects Cancel).
grid_menu 1 Down Down Down Down Down Down Down Down Down Return
expect_after pop1Delete "unit mill"
xdotool mousemove --sync "$(cell_x name)" "$(row_y 2)" click 1
xdotool keydown shift mousemove --sync "$(cell_x name)" "$(row_y 3)" click 1 keyup shift
xdotool key ctrl+Delete
question="$(wait_window 'Delete Data')" || fail "Ctrl+Del asked nothing"
settle
keep question
answer_window "$question" key shift+Tab space
wait_gone 'Delete Data' || fail "the question stayed open"
expect_after pop1DelRow "Parts/Pins C1.1,J1.1,R1.1,R2.1,R2.2,R10.1,TP3,U2.3,U2.10,U10.1"
expect_after pop1DelRow "Item 6,9,7,2,10,4,11,5,8,1"
[ "$(grep -c '^after pop1DelRow:' "$work/station.log")" -eq 1 ] || fail "Ctrl+Del deleted more than once"
settle
keep deleted

# EXIT asks about the unsaved deletion; No leaves without saving.
grid_menu 1 Down Down Down Return
exit_box="$(wait_window 'EXIT')" || fail "leaving with deleted rows asked nothing"
settle
answer_window "$exit_box" key alt+n
wait_exit "No did not end the work window"
grep -q '^work window returned 0$' "$work/station.log" || fail "the window did not return 0: $(cat "$work/station.log")"
cat "$work/station.log"
echo "1 passed, 0 failed"

#!/usr/bin/env bash
# The key-in note panel on the sample board by real input: Options > Layer
# Selection Window On/Off > Show Keyin Note shows it; a channel pair keyed
# in becomes a note by Add, then Short, a check state from the list and
# Modify change it; a click on the note locates it again; Create Report in
# the panel's menu names the report. After the board's Close and File > Open
# the note is back, and the note file and the report lie in the board
# folder. Alt+X ends the station.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
source "$(dirname "$0")/smoke-lib.sh"

start_on_sample_board
[ "$(wait_colour '#00FFFF' 2000)" -gt 2000 ] || fail "the board was not drawn"
board="$WQZQRNX_DRIVES/c/WinQrnX.qzl/DEMO"

eval "$(xdotool getwindowgeometry --shell "$main")"
mx=$X my=$Y
at() { xdotool mousemove --sync $((mx + $1)) $((my + $2)) click "${3:-1}"; }
panel() { echo "150x320+$((mx + 873))+$((my + 237))"; }
key_in() {
  xdotool mousemove --sync $((mx + 400)) $((my + 400))
  settle
  xdotool key "${1:0:1}"
  keyin="$(wait_window 'Key In\.\.\.')" || fail "typing over the board view opened no Key In window"
  settle
  answer_window "$keyin" type --delay 50 "${1:1}"
  xdotool key Return
  wait_gone 'Key In\.\.\.' || fail "Enter left the Key In window open"
  settle
}

shot board
show_keyin_note
shot shown
[ "$(differ_in board shown "$(panel)")" -gt 5000 ] || fail "Show Keyin Note showed no note panel"

key_in "1+5"
shot located
titles located
at 881 271                  # Open
at 896 314                  # Add
settle
shot added
[ "$(note_text added)" -gt 20 ] || fail "Add made no note ($(note_text added) text pixels)"

at 953 271                  # Short
at 1007 249                 # the check state list: the short items
settle
xdotool key Down Return     # the second, "Copper Lees"
at 944 314                  # Modify
settle

key_in "2+6"
shot elsewhere
titles elsewhere
[ "$(titles_differ located elsewhere)" -gt 50 ] || fail "the second query located the same points"
at 932 356                  # note 1
settle
shot again
titles again
[ "$(titles_differ located again)" -lt 10 ] || fail "a click on the note did not locate it again"

popup_in "$main" 960 450 || fail "a right click on the note grid opened no menu of the note panel"
xdotool key Up Return       # Create Report
report="$(wait_window 'Create Report')" || fail "Create Report named no report"
settle
shot report
answer_window "$report" key Return
wait_gone 'Create Report' || fail "the report's box stayed open"
[ -f "$board/KeyInNoteReport.txt" ] || fail "no report in the board folder"

popup_in "$main" 300 600 || fail "no menu of the board view"
xdotool key Up Return       # Close
settle
shot closed
[ "$(note_text closed)" -lt 5 ] || fail "the note stayed after the board closed"
grep -q $'^1+5\tShort\tRepair\tCopper Lees\r$' "$board/KeyInNoteData.dat" ||
  fail "the note file does not hold the modified note: $(cat -A "$board/KeyInNoteData.dat")"

open_sample_board "$main"
settle
shot reopened
[ "$(note_text reopened)" -gt 20 ] || fail "the note did not come back with the board"

[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/again.png" "$WQ_SMOKE_KEEP"
echo "note $(note_text added) text pixels; back with $(note_text reopened)"
end_station "$main"
echo "1 passed, 0 failed"

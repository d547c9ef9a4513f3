#!/usr/bin/env bash
# Without a window manager, the keys come back to the window that was active
# when a modal window closes, and the keys typed next act there without a
# click. The pointer rests away from every window: over one, the X server
# would hand that window the keys of a focus left on the root window, and
# hide the fault.
# - F3 opens the board picker; a name with a folder in it is refused in a box
#   over the picker; Enter closes the box, the picker holds the keys again,
#   and Escape leaves it.
# - Ctrl+P opens the file dialog of UnPack; Escape leaves it.
# - F3 again, the name of no board and Enter: the picker closes and a box
#   says the board cannot be opened, before the keys are back on the main
#   window; Enter closes the box.
# After each, the main window holds the keys by itself, and Alt+X, sent to
# whatever holds them, ends the station.
set -uo pipefail
program="$1"
source "$(dirname "$0")/smoke-lib.sh"

picker_title='Open\.\.\.|Select BoardName'
# refused_by_box WHAT: the box "Error Message" that came for WHAT, closed by
# Enter.
refused_by_box() {
  local box
  box="$(wait_window 'Error Message')" || fail "no box refused $1"
  answer_window "$box" key Return
  wait_gone 'Error Message' || fail "Enter did not close the box that refused $1"
}

start_station
main="$(wait_window "$title")" || fail "no main window"
# The screen's lower right corner, which no window of the station covers.
pointer_to 1279 799
eval "$(xdotool getmouselocation --shell)"
visible_windows | grep -qx "$WINDOW" && fail "the pointer rests over the station's window $WINDOW"

answer_window "$main" key F3
picker="$(wait_window "$picker_title")" || fail "F3 opened no board picker"
answer_window "$picker" type --delay 20 'A\B'
xdotool key Return
refused_by_box "a name with a folder in it"
keep picker-after-box
keys_back "$picker" "the board picker after its box"
xdotool key Escape
wait_gone "$picker_title" || fail "Escape did not leave the picker after its box"
keys_back "$main" "the main window after the picker"

xdotool key ctrl+p
dialog="$(wait_window 'UnPack')" || fail "Ctrl+P opened no file dialog"
answer_window "$dialog" key Escape
wait_gone 'UnPack' || fail "Escape did not leave the file dialog"
keys_back "$main" "the main window after the file dialog"

xdotool key F3
picker="$(wait_window "$picker_title")" || fail "F3 after the file dialog opened no board picker"
answer_window "$picker" type --delay 20 NOSUCH
xdotool key Return
refused_by_box "the name of no board"
keys_back "$main" "the main window after the box that followed the picker"
keep main-after-box
xdotool key alt+x
wait_exit "Alt+X did not end the station"
echo "ended by Alt+X with status 0"
echo "1 passed, 0 failed"

#!/usr/bin/env bash
# The board picker and a message box as a keyboard user meets them, on a
# screen 1024 pixels high without a window manager. F3 opens the picker with
# the keys in its "File Name :" field: DEMO typed and Enter open the sample
# board, whose layer dialog comes (its OK clicked), and the board shows its
# copper. F3 again, and a path of about 4,000 characters typed into the
# field (its start typed, then doubled by Ctrl+A, Ctrl+C, End, Ctrl+V) is
# refused in a box that stays on the screen with its buttons, also once its
# detail area (Tab, Space) shows the whole path; Shift+Tab and Enter answer
# it with OK. Escape leaves the picker and Alt+X ends the station.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
screen_size=1280x1024
source "$(dirname "$0")/smoke-lib.sh"

# The path's start, and how often it is doubled: 31 x 2^7 = 3,968 characters.
path_start='BOARD_FOLDER_0123456789ABCDEFG\'
doublings=7
# The box of a text cut to fit grows by its detail area: more than this.
least_detail_height=50

open_picker() {
  answer_window "$main" key F3
  picker="$(wait_window 'Open\.\.\.|Select BoardName')" || fail "F3 opened no board picker"
}
# The geometry of the window $1, failing unless all of it lies on the screen.
on_screen() {
  local what="$1" X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$box")"
  [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le 1280 ] && [ $((Y + HEIGHT)) -le 1024 ] ||
    fail "the box $what lies off the 1280 x 1024 screen: ${WIDTH}x${HEIGHT}+$X+$Y"
  echo "the box $what: ${WIDTH}x${HEIGHT}+$X+$Y" >&2
  echo "$HEIGHT"
}

bash "$seed" "$sample" >/dev/null || fail "the sample board could not be put into the data folder"
start_station
main="$(wait_window "$title")" || fail "no main window"

# The name typed at once goes into the field, and Enter is the picker's OK.
open_picker
answer_window "$picker" type --delay 20 DEMO
xdotool key Return
wait_gone 'Open\.\.\.|Select BoardName' || fail "Enter did not take the typed name"
confirm_layers
wait_colour '#00FFFF' 2000 >/dev/null
keep board

open_picker
answer_window "$picker" type --delay 10 "$path_start"
for _ in $(seq 1 "$doublings"); do xdotool key ctrl+a ctrl+c End ctrl+v; done
xdotool key Return
box="$(wait_window 'Error Message')" || fail "no box refused the long path"
settle
keep refused
height="$(on_screen "of the long path")"
answer_window "$box" key Tab space
settle
keep details
grown="$(on_screen "with its details")"
[ "$grown" -gt $((height + least_detail_height)) ] ||
  fail "the box showed no detail area (its height went from $height to $grown)"
xdotool key shift+Tab Return
wait_gone 'Error Message' || fail "Enter did not answer the box"
answer_window "$picker" key Escape
wait_gone 'Open\.\.\.|Select BoardName' || fail "Escape did not leave the picker"
end_station "$main"
echo "1 passed, 0 failed"

#!/usr/bin/env bash
# A point edited on a board whose folder cannot be written, by real input:
# the station runs as a user who may read the sample board but not write it
# (root writes any folder: then the user "nobody" runs the station). Ask
# Point moves R7.1 (X typed as 40 mm, through station_driver: this edition
# hides the function bar). A resize of the main window, Shift+Tab (Side
# Home) and File > Open of another board each try to save the points: each
# shows the save's error box, and the board stays open. Alt+X still asks
# about the changed points; Cancel keeps the station. Once the folder can be
# written again, Alt+X and Yes save R7.1 at 40.164 mm (1581.26 mils): the
# edit was kept through all three.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
source "$(dirname "$0")/smoke-lib.sh"

bash "$seed" "$sample" >/dev/null || fail "the sample board could not be put into the data folder"
data="$(find "$WQZQRNX_DRIVES" -maxdepth 2 -iname 'WinQrnX.qzl' | head -n 1)"
cp -R "$data/DEMO" "$data/OTHER"

# The station's user: this one, or "nobody" for root. The user owns its
# private folders, and the board folder is not writable for it.
if [ "$(id -u)" -eq 0 ]; then
  owner=65534
  mkdir -p "$work/home"
  export WQZQRNX_REGISTRY="$work/home/registry"
  chmod 755 "$work"
  chown -R "$owner:$owner" "$work/home" "$XDG_RUNTIME_DIR" "$WQZQRNX_DRIVES"
  real_program="$program"
  # A clone under a private folder (root's home, a mktemp folder) keeps the
  # program out of that user's reach: nothing to show then, and ctest is told so.
  if ! setpriv --reuid="$owner" --regid="$owner" --clear-groups test -x "$real_program"; then
    echo "skipped: the user nobody cannot reach $real_program (a folder above it is private)"
    exit 77
  fi
  program="$work/as-user"
  printf '#!/bin/sh\nexec setpriv --reuid=%s --regid=%s --clear-groups env HOME=%s "%s" "$@"\n' \
    "$owner" "$owner" "$work/home" "$real_program" >"$program"
  chmod 755 "$program"
fi
chmod -R a-w "$data/DEMO"
board_aps="$(find "$data/DEMO" -maxdepth 1 -iname 'ApsW.QRN')"
saved="$(md5sum <"$board_aps")"

start_driver 'C:\WinQrnX.qzl\DEMO' AskPoint
main="$(wait_window "$title")" || fail "no main window"
confirm_layers
wait_colour '#FF00FF' 1000 >/dev/null

# A hover on R7.1, then a click on it.
settle
shot board
sample_board_scale board
xdotool mousemove --sync "$r7x" "$r7y"
settle
xdotool mousemove --sync $((r7x + 1)) "$r7y" click 1
info="$(wait_window 'Ask Point - APS Data  Grid:0')" || fail "a click on R7.1 opened no Point Info2"
click_in "$info" 45 163
xdotool type --delay 50 '40'
xdotool key Return
wait_gone 'Ask Point - APS Data  Grid:0' || fail "OK did not close Point Info2"

# save_refused WHAT: the save's box ("Error Message") came for WHAT; Enter
# closes it.
save_refused() {
  local box
  box="$(wait_window 'Error Message')" || fail "$1 showed no box about the points that cannot be saved"
  keep "refused-$2"
  answer_window "$box" key Return
  wait_gone 'Error Message' || fail "the box after $1 stayed"
  kill -0 "$station" 2>/dev/null || fail "the station ended after $1"
  [ "$(md5sum <"$board_aps")" = "$saved" ] || fail "the board's APS file changed after $1"
}

eval "$(xdotool getwindowgeometry --shell "$main")"
xdotool windowsize "$main" $((WIDTH - 120)) $((HEIGHT - 80))
save_refused "a resize" resize

answer_window "$main" key shift+Tab
save_refused "Shift+Tab" side-home

answer_window "$main" key F3
picker="$(wait_window 'Open\.\.\.|Select BoardName')" || fail "F3 opened no board picker"
click_in "$picker" 200 305
xdotool key ctrl+a
xdotool type --delay 50 'OTHER'
xdotool key Return
wait_gone 'Open\.\.\.|Select BoardName' || fail "the picker stayed open"
save_refused "opening another board" open
window_shown 'Select Layer\.\.\.' && fail "the other board was opened over the unsaved points"

# Alt+X asks about the changed points; Cancel keeps the station.
answer_window "$main" key alt+x
question="$(wait_window 'Message\.\.\.')" || fail "Alt+X did not ask about the changed points"
answer_window "$question" key Escape
wait_gone 'Message\.\.\.' || fail "Cancel did not close the question"
kill -0 "$station" 2>/dev/null || fail "Cancel ended the station"

# The folder writable again: Yes saves the edit that was kept.
chmod -R u+w "$data/DEMO"
[ "$(id -u)" -eq 0 ] && chown -R "$owner:$owner" "$data/DEMO"
save_points_and_exit "$main"
aps="$board_aps"
x="$(aps_field 32 16)"
awk -v x="$x" 'BEGIN { exit !(x > 1581.2 && x < 1581.3) }' || fail "R7.1 was saved at X $x"
echo "three saves refused, the question kept, R7.1 saved at X $x mils at the end"
echo "1 passed, 0 failed"

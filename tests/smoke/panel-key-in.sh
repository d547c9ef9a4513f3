#!/usr/bin/env bash
# The panel key-in on a copy of the sample board by real input. The board's
# "Panel_Data.ini" puts panel 2 at (700, 700), so that (100, 200) of panel 2
# is the APS point at (800, 900), channel 13 on net 8. The Key In button
# opens the Key In window; clicks on the mode label step it to "Panel
# Distance"; 2+100+200 and OK locate that point (no not-found box, Window 1
# titled and the status text written); 9+1+1 and OK show the not-found box
# for panel 9, once for each point. Alt+X ends the station.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
source "$(dirname "$0")/smoke-lib.sh"

bash "$seed" "$sample" >/dev/null || fail "the sample board could not be put into the data folder"
board="$(find "$WQZQRNX_DRIVES" -maxdepth 3 -type d -name DEMO | head -n 1)"
[ -n "$board" ] || fail "the sample board is not in the data folder"
printf 'MIN:0,0; \r\nMAX:600,400; \r\n1:0,0;O\r\n2:700,700;O\r\n' >"$board/Panel_Data.ini"

start_station
main="$(wait_window "$title")" || fail "no main window"
open_sample_board "$main"
[ "$(wait_colour '#00FFFF' 2000)" -gt 2000 ] || fail "the board was not drawn"

eval "$(xdotool getwindowgeometry --shell "$main")"
mx=$X my=$Y
# Window 1's title, Window 2's title and the status text panel.
window1_title() { echo "150x14+$((mx + 873))+$((my + 75))"; }
window2_title() { echo "150x14+$((mx + 873))+$((my + 704))"; }
status_text() { count_in "$1" "245x16+$((mx + 432))+$((my + 723))" '#000000'; }
mode_label() { echo "200x16+$((kx + 8))+$((ky + 8))"; }

# The Key In button of the tool bar (Load and Output are hidden before it)
# opens the window.
open_key_in() {
  click_in "$main" 329 42
  keyin="$(wait_window 'Key In\.\.\.')" || fail "the Key In button opened no Key In window"
  settle
  eval "$(xdotool getwindowgeometry --shell "$keyin")"
  kx=$X ky=$Y
}
shot board
open_key_in

# Six clicks on the mode label step "Dedicated" on to "Panel Distance"; the
# label changes with each click.
shot mode0
for n in 1 2 3 4 5 6; do
  # A new place each time: xdotool's --sync waits for a move that a
  # pointer already there never makes.
  click_in "$keyin" $((50 + 4 * n)) 16
  settle
  shot "mode$n"
  [ "$(differ_in "mode$((n - 1))" "mode$n" "$(mode_label)")" -gt 20 ] || fail "click $n on the mode label changed nothing"
done
[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/mode6.png" "${WQ_SMOKE_KEEP%.png}-mode.png"

# 2+100+200: panel 2's (100, 200) is the point at (800, 900). A query the
# mode did not take would show a not-found box.
click_in "$keyin" 140 38
xdotool type --delay 50 "2+100+200"
click_in "$keyin" 158 330
wait_gone 'Key In\.\.\.' || fail "OK left the Key In window open"
settle
xdotool search --onlyvisible --name '^Error Message$' >/dev/null 2>&1 && fail "2+100+200 was not found"
shot located
[ "$(differ_in board located "$(window1_title)")" -gt 50 ] || fail "Window 1's title stayed"
[ "$(differ_in board located "$(window2_title)")" -gt 50 ] || fail "Window 2's title stayed"
[ "$(status_text located)" -gt "$(( $(status_text board) + 50 ))" ] || fail "no status text for the located point"
expect_marked_pad located
[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/located.png" "$WQ_SMOKE_KEEP"

# 9+1+1: the board has no panel 9; the mode stays "Panel Distance".
open_key_in
click_in "$keyin" 140 38
xdotool key ctrl+a BackSpace
xdotool type --delay 50 "9+1+1"
click_in "$keyin" 158 330
# The box comes once for each point; the second is a new window of the same name.
error_boxes() { xdotool search --onlyvisible --name '^Error Message$' 2>/dev/null; }
answered=""
for point in 1 2; do
  box=""
  for _ in $(seq 1 200); do
    box="$(error_boxes | grep -vxF "${answered:-none}" | head -n 1)"
    [ -n "$box" ] && break
    settle
  done
  [ -n "$box" ] || fail "no not-found box for point $point of panel 9"
  settle
  [ "$point" -eq 1 ] && shot notfound
  answer_window "$box" key Return
  answered="$box"
done
wait_gone 'Error Message' || fail "Enter left the second not-found box open"
[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/notfound.png" "${WQ_SMOKE_KEEP%.png}-notfound.png"
settle

echo "marked $marked pixels"
end_station "$main"
echo "1 passed, 0 failed"

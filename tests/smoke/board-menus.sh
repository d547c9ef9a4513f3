#!/usr/bin/env bash
# The board window's menus in the real station by real input: with the
# sample board open, Tab shows the bottom side (the status bar turns yellow),
# Ctrl+F12 leaves it so and F12 brings the top side back; then the board's
# View menu opens from the menu bar. Alt+X ends the station.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
source "$(dirname "$0")/smoke-lib.sh"

start_on_sample_board
home="$(wait_colour '#00FFFF' 2000)"
[ "$home" -gt 2000 ] || fail "the board was not drawn ($home pixels)"
differ() { compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 | cut -d' ' -f1; }
yellow() { count_colour "$work/$1.png" '#FFFF00'; }

# The pointer rests on the board, away from the menus.
xdotool mousemove --sync 600 650
xdotool key Tab
settle
shot bottom
[ "$(yellow bottom)" -gt 1000 ] || fail "Tab did not show the bottom side"
xdotool key ctrl+F12
settle
shot still-bottom
[ "$(yellow still-bottom)" -gt 1000 ] || fail "Ctrl+F12 brought the top side back"
xdotool key F12
settle
shot top
[ "$(yellow top)" -lt 100 ] || fail "F12 did not bring the top side back ($(yellow top) yellow pixels)"

# The View menu: second in the bar, after File.
xdotool mousemove --sync 55 8 click 1
settle
shot view-menu
[ "$(differ top view-menu)" -gt 5000 ] || fail "the View menu did not open"
xdotool key Escape
settle

[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/view-menu.png" "$WQ_SMOKE_KEEP"
echo "View menu opened; Tab $(yellow bottom), Ctrl+F12 $(yellow still-bottom), F12 $(yellow top) yellow pixels"
end_station "$main"
echo "1 passed, 0 failed"

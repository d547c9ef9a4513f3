#!/usr/bin/env bash
# Rotate and Reverse of the View menu on a copy of the sample board, by real
# input. F5 shows the APS points (magenta). Ctrl+R asks for the layers in
# the layer dialog; OK turns the copper and the points by a quarter turn, so
# the board's copper and its points, fitted to the window again, turn from
# wider than high to higher than wide. Ctrl+I turns the board over: the
# picture changes; a second Ctrl+I turns it back to the picture before.
# Alt+X asks to save the changed points; the answer ends the station with
# status 0.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
source "$(dirname "$0")/smoke-lib.sh"

start_on_sample_board
wait_colour '#00FFFF' 2000 >/dev/null

# The board window's client area lies right of the colour bar and below the
# tool bar; the overview and zoom windows are right of it.
eval "$(xdotool getwindowgeometry --shell "$main")"
area="800x560+$((X + 30))+$((Y + 110))"
# WIDTHxHEIGHT of the box around the pixels of a colour in the board area.
extent() {
  convert "$work/$1.png" -crop "$area" +repage -fill black +opaque "$2" -trim -format '%wx%h' info: 2>/dev/null
}
wider() { local w="${1%x*}" h="${1#*x}"; [ "$w" -gt "$h" ]; }
higher() { local w="${1%x*}" h="${1#*x}"; [ "$h" -gt "$w" ]; }

answer_window "$main" key F5
settle
shot before
copper_before="$(extent before '#00FFFF')"
points_before="$(extent before '#FF00FF')"
wider "$copper_before" || fail "the sample board's copper is not wider than high ($copper_before)"
wider "$points_before" || fail "the sample board's points are not wider than high ($points_before)"

# Ctrl+R: the layer dialog, OK, the quarter turn.
xdotool key ctrl+r
confirm_layers
settle
shot rotated
copper_rotated="$(extent rotated '#00FFFF')"
points_rotated="$(extent rotated '#FF00FF')"
higher "$copper_rotated" || fail "Ctrl+R did not turn the copper ($copper_before -> $copper_rotated)"
higher "$points_rotated" || fail "Ctrl+R did not turn the points ($points_before -> $points_rotated)"

# Ctrl+I twice: turned over, then back.
answer_window "$main" key ctrl+i
settle
shot reversed
over="$(differ_in rotated reversed "$area")"
[ "$over" -gt 500 ] || fail "Ctrl+I left the picture as it was ($over pixels differ)"
xdotool key ctrl+i
settle
shot back
back="$(differ_in rotated back "$area")"
[ "$back" -lt $((over / 10)) ] || fail "a second Ctrl+I did not turn the board back ($back of $over pixels differ)"

[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/rotated.png" "$WQ_SMOKE_KEEP"
echo "copper $copper_before -> $copper_rotated, points $points_before -> $points_rotated;" \
     "Ctrl+I changed $over pixels, the second left $back"
end_station "$main"
echo "1 passed, 0 failed"

#!/usr/bin/env bash
# Zoomed views of the sample board, drawn through the layers' spatial
# indexes, by real input: with F4 (Line Switch: traces drawn) a dragged zoom
# window shows more copper than the whole board; Home and the same drag again
# give the very same pictures; F4 twice (the indexes made again for each
# line mode) comes back to the same zoomed picture; Tab shows the other side
# in the same zoomed window. Alt+X ends the station.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
source "$(dirname "$0")/smoke-lib.sh"
source "$(dirname "$0")/board-pixels.sh"

bash "$seed" "$sample" >/dev/null || fail "the sample board could not be put into the data folder"
start_station
main="$(wait_window "$title")" || fail "no main window"
open_sample_board "$main"
home="$(wait_colour "$copper" 2000)"
[ "$home" -gt 2000 ] || fail "the board was not drawn ($home pixels)"
board_area "$main"
area="${bw}x${bh}+${bx}+${by}"
zoom_window() {
  xdotool mousemove --sync $((bx + 300)) $((by + 200)) mousedown 1
  xdotool mousemove --sync $((bx + 400)) $((by + 280))
  xdotool mousemove --sync $((bx + 440)) $((by + 300)) mouseup 1
  settle
}
same() { local d; d="$(differ_in "$1" "$2" "$area")"; [ "$d" = 0 ] || fail "$3 ($d pixels differ)"; }

xdotool key F4
lines="$(wait_colour "$copper" $((home + 500)))"
[ "$lines" -gt $((home + 500)) ] || fail "F4 drew no traces ($home -> $lines pixels)"
settle
shot home-lines

zoom_window
shot zoomed
zoomed="$(count_in zoomed "$area" "$copper")"
lined="$(count_in home-lines "$area" "$copper")"
[ "$zoomed" -gt $((lined * 11 / 10)) ] || fail "the zoom window did not zoom in ($lined -> $zoomed pixels)"

xdotool key Home
settle
shot home-again
same home-lines home-again "Home did not give the whole board as before"
zoom_window
shot zoomed-again
same zoomed zoomed-again "the same zoom window drew another picture"

xdotool key F4
settle
shot pads-only
pads="$(count_in pads-only "$area" "$copper")"
[ "$pads" -lt "$zoomed" ] || fail "F4 left the traces in the zoomed view ($zoomed -> $pads pixels)"
xdotool key F4
settle
shot lines-again
same zoomed lines-again "F4 twice did not come back to the zoomed picture"

xdotool key Tab
settle
shot bottom-zoomed
bottom="$(count_in bottom-zoomed "$area" "$copper")"
[ "$bottom" -gt 1000 ] || fail "the other side's zoomed view shows no copper ($bottom pixels)"

[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/zoomed.png" "$WQ_SMOKE_KEEP"
echo "home $lined, zoomed $zoomed, pads only $pads, other side zoomed $bottom copper pixels"
end_station "$main"
echo "1 passed, 0 failed"

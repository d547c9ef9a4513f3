#!/usr/bin/env bash
# Tools > Dos Aps Data Convert (for Mania) on the sample board, by real input.
# The sample board's APS points, moved 20000 mils off the board, are written
# as a two-side pair (DEMO.BOT for side 0, DEMO.TOP for side 1) in the
# station's current folder, where the command's open dialog starts. Alt+T,
# Up (from the first item to the last) and Enter run the command; both names
# are typed and Enter pressed. The rescaled copies DEMO_M.BOT and DEMO_M.TOP
# appear beside the chosen files, the board's APS file holds every point
# with half sizes of 20 mils, moved back onto the board, and the points
# (fuchsia) are drawn on the board: the side-0 points first, the side-1
# points after Tab. Alt+X ends the station with exit status 0.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
mover="$4"
pair="$5"
source "$(dirname "$0")/smoke-lib.sh"

bash "$seed" "$sample" >/dev/null || fail "the sample board could not be put into the data folder"
board="$WQZQRNX_DRIVES/c/WinQrnX.qzl/DEMO"
points_before="$(records_in "$board/ApsW.QRN")"
mkdir -p "$work/dos"
"$mover" "$board/ApsW.QRN" "$work/far.qrn" 20000 20000 || fail "the moved APS file could not be written"
"$pair" "$work/far.qrn" "$work/dos/DEMO.BOT" "$work/dos/DEMO.TOP" || fail "the two-side pair could not be written"
cd "$work/dos" || fail "no folder for the pair"

start_station
main="$(wait_window "$title")" || fail "no main window"
open_sample_board "$main"
top="$(wait_colour '#00FFFF' 2000)"
[ "$top" -gt 2000 ] || fail "the board was not drawn ($top pixels)"
[ "$(count_colour "$work/screen.png" '#FF00FF')" -eq 0 ] || fail "APS points are drawn before the import"

open_menu "$main" alt+t || fail "Alt+T opened no Tools menu"
xdotool key Up Return
dialog="$(wait_window 'Open')" || fail "no open dialog from the Tools menu"
settle
answer_window "$dialog" type --delay 10 '"DEMO.BOT" "DEMO.TOP"'
enter_until_gone 'Open' || fail "the open dialog stayed open"

wait_colour '#FF00FF' 200 >/dev/null
convert "$work/screen.png" -crop "$board_picture" +repage "$work/side0.png"
side0="$(count_colour "$work/side0.png" '#FF00FF')"
[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/screen.png" "${WQ_SMOKE_KEEP%.png}-side0.png"
[ "$side0" -gt 200 ] || fail "the side-0 points are not on the board ($side0 fuchsia pixels)"

for name in DEMO_M.BOT DEMO_M.TOP; do
  [ -s "$work/dos/$name" ] || fail "no rescaled copy $name: $(ls "$work/dos")"
done
aps="$board/ApsW.QRN"
[ "$(records_in "$aps")" -eq "$points_before" ] || fail "the board's APS file does not hold every point"
half="$(od -An -t d2 -j "$(record_at 0 24)" -N 4 "$aps" | tr -s ' ')"
[ "$half" = " 20 20" ] || fail "the first point's half sizes are$half"
x="$(aps_field 0 16)"
awk -v x="$x" 'BEGIN { exit !(x > -5000 && x < 5000) }' || fail "the points were not moved back onto the board (X $x)"

answer_window "$main" key Tab
side1_shown() {
  shot side1
  convert "$work/side1.png" -crop "$board_picture" +repage "$work/side1-board.png"
  side1="$(count_colour "$work/side1-board.png" '#FF00FF')"
  [ "$side1" -gt "$side0" ]
}
wait_for side1_shown
[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/side1.png" "$WQ_SMOKE_KEEP"
[ "$side1" -gt "$side0" ] || fail "Tab did not show the side-1 points ($side1 against $side0 fuchsia pixels)"

end_station "$main"
echo "side 0: $side0, side 1: $side1 fuchsia pixels on the board; first point X $x"
echo "1 passed, 0 failed"

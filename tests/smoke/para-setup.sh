#!/usr/bin/env bash
# Parameter Setup on the sample board by real input. Ctrl+S opens "Parameter
# Setup..." on the Color page (its swatches show). With Show APS Data on (F5),
# the APS button's colour dialog takes orange in its HTML field: after OK the
# APS points are drawn orange instead of magenta. Ctrl+S again, the Image
# Layer page, Top Image Layer 2 and OK: the board is loaded again with the
# bottom layer merged into the top view and "LayerCnt.ini" is written. Ctrl+S
# once more reopens the dialog on the Image Layer page. Alt+X ends the
# station.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
source "$(dirname "$0")/smoke-lib.sh"

bash "$seed" "$sample" >/dev/null || fail "the sample board could not be put into the data folder"
board="$WQZQRNX_DRIVES/c/WinQrnX.qzl/DEMO"
orange='#FF8000'
lime='#00FF00'

start_station
main="$(wait_window "$title")" || fail "no main window"
open_sample_board "$main"
wait_colour '#00FFFF' 2000 >/dev/null
eval "$(xdotool getwindowgeometry --shell "$main")"
area="800x560+$((X + 30))+$((Y + 110))"

answer_window "$main" key F5
settle
shot plain
[ "$(count_in plain "$area" '#FF00FF')" -gt 50 ] || fail "F5 showed no APS points"

# Ctrl+S: the dialog, in front of the board window.
open_setup() {
  answer_window "$main" key ctrl+s
  dialog="$(wait_window 'Parameter Setup\.\.\.')" || fail "Ctrl+S opened no Parameter Setup"
  settle
  eval "$(xdotool getwindowgeometry --shell "$dialog")"
  dx=$X dy=$Y dbox="${WIDTH}x${HEIGHT}+${X}+${Y}"
  shot "$1"
}
# OK at the foot of the dialog.
close_setup() {
  click_in "$dialog" 349 302
  wait_gone 'Parameter Setup\.\.\.' || fail "the dialog stayed open after OK"
  settle
}

# The Color page in front: the Net 2 swatch's lime shows in the dialog.
open_setup color-page
[ "$(count_in color-page "$dbox" "$lime")" -gt 100 ] || fail "the dialog did not open on the Color page"
# The APS button, then orange typed into the colour dialog's HTML field.
click_in "$dialog" 57 40
colour="$(wait_window 'Select Color')" || fail "the APS button opened no colour dialog"
settle
answer_window "$colour" key alt+h ctrl+a
xdotool type --delay 20 '#ff8000'
settle
xdotool key Return
wait_gone 'Select Color' || fail "the colour dialog stayed open"
settle
close_setup
shot orange
[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/orange.png" "$WQ_SMOKE_KEEP"
drawn="$(count_in orange "$area" "$orange")" left="$(count_in orange "$area" '#FF00FF')"
echo "APS points after the new colour: $drawn orange pixels, $left magenta"
[ "$drawn" -gt 50 ] || fail "the APS points were not drawn in the new colour"
[ "$left" -eq 0 ] || fail "APS points were left in the old colour"
copper_before="$(count_in orange "$area" '#00FFFF')"

# The Image Layer page: its tab, the seventh of the row, which shows every
# tab whole; then 2 typed into Top Image Layer of Merge Image Layer.
open_setup second
click_in "$dialog" 480 13
settle
click_in "$dialog" 150 65
xdotool key ctrl+a
xdotool type --delay 20 '2'
settle
shot merge-typed
close_setup
settle
shot merged
copper_after="$(count_in merged "$area" '#00FFFF')"
echo "top view copper: $copper_before pixels before, $copper_after merged"
[ "$copper_after" -gt $((copper_before * 11 / 10)) ] || fail "Top Image Layer 2 did not merge the bottom layer in"
counts="$(find "$board" -maxdepth 1 -iname 'LayerCnt.ini' | head -n 1)"
[ -n "$counts" ] || fail "no LayerCnt.ini was written"
[ "$(tr -d '\r' <"$counts" | head -n 1)" = 2 ] || fail "LayerCnt.ini does not hold the new count: $(cat -A "$counts")"

# Ctrl+S again: the Image Layer page, last used, is in front.
open_setup reopened
[ "$(count_in reopened "$dbox" "$lime")" -eq 0 ] || fail "the dialog did not reopen on the page last used"
tabs="700x30+$dx+$dy"
echo "tab row: $(differ_in merge-typed reopened "$tabs") pixels differ from the Image Layer page's, $(differ_in color-page reopened "$tabs") from the Color page's"
[ "$(differ_in merge-typed reopened "$tabs")" -lt 50 ] || fail "the reopened dialog does not show the Image Layer page"
close_setup

end_station "$main"
echo "1 passed, 0 failed"

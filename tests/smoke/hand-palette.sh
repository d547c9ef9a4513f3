#!/usr/bin/env bash
# The parts-ID tools' hand palette by real input, through station_driver: no
# button of this edition opens it, so the driver shows it in the middle of
# the board window on a page past the last (it closes at once), then on the
# Default, SMDWireMap, PermuteParts and TransistorParts pages in turn. Each
# page comes borderless at the size of its buttons with the pointer just
# above the first button and the parts ID selected. On the Default page the
# typed parts ID replaces the selected one, F2 in the parts ID appends
# "Kohm" to the contents and the hand pointing down gives 2; Esc cancels the
# SMD page, the fourth Permute button gives 3 and Cancel ends the Transistor
# page. Alt+X ends the station with status 0.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
source "$(dirname "$0")/smoke-lib.sh"

palette_name='//Wire Hand'

bash "$seed" "$sample" >/dev/null || fail "the sample board could not be put into the data folder"
start_driver 'C:\WinQrnX.qzl\DEMO' HandPalette
main="$(wait_window "$title")" || fail "no main window"
confirm_layers

# show_page PAGE WIDTH HEIGHT: waits for the palette on that page, checks its
# size and the pointer, and shoots the screen into page-PAGE.png. Sets X, Y
# and palette.
show_page() {
  local page="$1" width="$2" height="$3" WIDTH HEIGHT SCREEN WINDOW mx my
  await "the driver's word that page $page is shown" in_log "HandPalette page $page at"
  palette="$(wait_window "$palette_name")" || fail "no palette on page $page"
  settle
  eval "$(xdotool getwindowgeometry --shell "$palette")"
  [ "$WIDTH" -eq "$width" ] && [ "$HEIGHT" -eq "$height" ] ||
    fail "page $page came at ${WIDTH}x$HEIGHT, not ${width}x$height"
  eval "$(xdotool getmouselocation --shell | sed 's/^/m/')"
  [ "$mX" -eq $((X + 17)) ] && [ "$mY" -eq $((Y + 57 - 17)) ] ||
    fail "the pointer is at $mX,$mY on page $page, the palette at $X,$Y"
  shot "page-$page"
  echo "page $page: ${WIDTH}x$HEIGHT at $X,$Y, pointer at $mX,$mY"
}
# closed PAGE TAG EDIT1 EDIT2: the palette of that page closed (the driver
# goes on to the next page) with that direction and those edits.
closed() {
  wait_for in_log "HandPalette page $1 Tag" || fail "the palette of page $1 stayed open"
  grep -qx "HandPalette page $1 Tag $2 Edit1 $3 Edit2 $4" "$work/station.log" ||
    fail "page $1 did not end with Tag $2, \"$3\" and \"$4\""
}

# Page 7 closes while it is shown.
wait_for in_log "HandPalette page 7 Tag" || fail "page 7 did not close at once"
grep -qx "HandPalette page 7 Tag -1 Edit1 U1-1 Edit2 4.7" "$work/station.log" || fail "page 7 did not close at once"

show_page 0 136 116
answer_window "$palette" type --delay 50 'R5-'
xdotool key F2
settle
shot typed
click_in "$(wait_window "$palette_name")" $((34 * 2 + 17)) $((57 + 17))
closed 0 2 R5- 4.7Kohm

show_page 2 136 150
answer_window "$palette" key Escape
closed 2 -1 U1-1 4.7

show_page 5 136 150
click_in "$(wait_window "$palette_name")" $((34 * 3 + 17)) $((57 + 17))
closed 5 3 U1-1 4.7

show_page 6 136 150
click_in "$(wait_window "$palette_name")" 68 $((57 + 68 + 12))
closed 6 -1 U1-1 4.7
wait_gone "$palette_name" || fail "the palette stayed on the screen after its last page"

[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/page-2.png" "$WQ_SMOKE_KEEP"
[ -n "${WQ_SMOKE_SHOTS:-}" ] && cp "$work"/page-*.png "$work/typed.png" "$WQ_SMOKE_SHOTS/"
end_station "$main"
echo "1 passed, 0 failed"

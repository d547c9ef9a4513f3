#!/usr/bin/env bash
# A board's own layer counts in the real station by real input: a copy of the
# sample board whose "LayerCnt.ini" asks to merge two top layers opens with
# the bottom layer's pads drawn into the top view in the top layer's aqua; the
# plain sample board, opened next into the same board window, shows the top
# layer's pads alone. Alt+X ends the station.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
source "$(dirname "$0")/smoke-lib.sh"

bash "$seed" "$sample" >/dev/null || fail "the sample board could not be put into the data folder"
data="$WQZQRNX_DRIVES/c/WinQrnX.qzl"
cp -R "$data/DEMO" "$data/MERGED" || fail "the merged copy could not be made"
printf '2\r\n1\r\n1\r\n1\r\n' >"$data/MERGED/LayerCnt.ini"

# F3 (File > Open), the board's name typed into the picker's name field, OK,
# and OK in the layer dialog; then the board drawn.
open_board_named() {
  local picker
  answer_window "$main" key F3
  picker="$(wait_window 'Open\.\.\.|Select BoardName')" || fail "F3 opened no board picker"
  click_in "$picker" 200 305
  xdotool key ctrl+a
  xdotool type --delay 20 "$1"
  click_in "$picker" 213 358
  wait_gone 'Open\.\.\.|Select BoardName' || fail "the picker stayed open"
  confirm_layers
  [ "$(wait_colour '#00FFFF' 2000)" -gt 2000 ] || fail "$1 was not drawn"
  settle
  shot "$1"
}
aqua() { count_colour "$work/$1.png" '#00FFFF'; }

start_station
main="$(wait_window "$title")" || fail "no main window"
open_board_named MERGED
open_board_named DEMO
[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/MERGED.png" "$WQ_SMOKE_KEEP"
merged="$(aqua MERGED)" plain="$(aqua DEMO)"
echo "top view copper: merged copy $merged pixels, plain board $plain pixels"
# The sample's bottom pads add about a third to the top layer's copper.
[ "$merged" -gt $((plain * 6 / 5)) ] || fail "the merged copy shows no more copper than the plain board"
end_station "$main"
echo "1 passed, 0 failed"

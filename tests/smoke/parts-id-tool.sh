#!/usr/bin/env bash
# The Normal parts-ID tool by real input. No button of this edition offers
# it, so station_driver presses it (tool mode 10, the parts points shown) and
# tells where U1's pins lie on the screen. A drag around them opens the hand
# palette beside the selection, whose rectangle stays on the screen while
# the palette is open. A direction clicked with the parts ID "===" leaves
# the pins without a parts ID: they are drawn hatched. A second drag with
# "U9-1" and the contents "74HC14" typed and a direction clicked names them
# U9-1 .. U9-14: they are drawn hollow again. Alt+X asks to save the parts
# points; Yes writes them, the station ends with status 0, and the saved
# file holds the fourteen new names with their contents, moved to the front,
# and every other pin's name.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
source "$(dirname "$0")/smoke-lib.sh"

palette_name='//Wire Hand'

bash "$seed" "$sample" >/dev/null || fail "the sample board could not be put into the data folder"
start_driver 'C:\WinQrnX.qzl\DEMO' NormalPartsId
main="$(wait_window "$title")" || fail "no main window"
confirm_layers
wait_for in_log '^PartsIdBox '
read -r x1 y1 x2 y2 <<<"$(awk '$1 == "PartsIdBox" { print $2, $3, $4, $5 }' "$work/station.log")"
[ -n "${y2:-}" ] || fail "the driver did not tell where U1's pins are"
box="$((x2 - x1 + 1))x$((y2 - y1 + 1))+$x1+$y1"
header_gone || fail "the start-up header stayed over the board"
settle
shot named

# drag: press at the first corner, move through the middle, release at the other.
drag() {
  xdotool mousemove --sync "$x1" "$y1" mousedown 1
  xdotool mousemove --sync $(((x1 + x2) / 2)) $(((y1 + y2) / 2))
  xdotool mousemove --sync "$x2" "$y2" mouseup 1
}
# direction N: the palette's Nth button of the first row.
direction() {
  click_in "$(wait_window "$palette_name")" $((34 * $1 + 17)) $((57 + 17))
  wait_gone "$palette_name" || fail "a direction click did not close the palette"
  settle
}

drag
palette="$(wait_window "$palette_name")" || fail "a drag around U1's pins opened no palette"
settle
shot palette
eval "$(xdotool getwindowgeometry --shell "$palette")"
# Below right of the selection, 5 pixels off, where the main window holds it.
[ "$X" -eq $((x2 + 5)) ] && [ "$Y" -eq $((y2 + 5)) ] ||
  fail "the palette came at $X,$Y, not below right of the selection $x1,$y1 .. $x2,$y2"
top_edge="$((x2 - x1 + 1))x1+$x1+$y1"
[ "$(count_in palette "$top_edge" '#FFFFFF')" -eq $((x2 - x1 + 1)) ] ||
  fail "the selection's rectangle is not on the screen while the palette is open"
echo "palette at $X,$Y beside the selection $x1,$y1 .. $x2,$y2, its rectangle kept"
direction 0
shot hatched
[ "$(count_in hatched "$top_edge" '#FFFFFF')" -eq 0 ] || fail "the selection's rectangle stayed after the palette"
outline="$(count_in named "$box" '#FFFF00')" hatch="$(count_in hatched "$box" '#FFFF00')"
[ "$hatch" -gt $((outline * 2)) ] || fail "the pins named \"===\" are not drawn hatched ($hatch against $outline pixels)"

drag
palette="$(wait_window "$palette_name")" || fail "the second drag opened no palette"
settle
answer_window "$palette" type --delay 50 'U9-1'
xdotool key Tab
xdotool type --delay 50 '74HC14'
settle
shot typed
direction 0
shot hollow
[ "$(count_in hollow "$box" '#FFFF00')" -eq "$outline" ] || fail "the named pins are not drawn hollow again"
echo "yellow in the box: $outline named, $hatch hatched, $(count_in hollow "$box" '#FFFF00') named again"

[ -n "${WQ_SMOKE_SHOTS:-}" ] && cp "$work"/*.png "$WQ_SMOKE_SHOTS/"
[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/palette.png" "$WQ_SMOKE_KEEP"
save_points_and_exit "$main"
parts="$(find "$WQZQRNX_DRIVES" -iname 'PartsW.QRN' | head -n 1)"
text_at() { dd if="$parts" bs=1 skip="$(record_at "$1" "$2")" count="$3" 2>/dev/null | tr -d '\0'; }
names="$(for i in $(seq 0 59); do text_at "$i" 48 32; echo; done)"
for pin in $(seq 1 14); do
  grep -qx "U9-$pin" <<<"$(head -n 14 <<<"$names")" || fail "U9-$pin is not among the first fourteen saved pins"
done
for i in $(seq 0 13); do
  [ "$(text_at "$i" 80 64)" = 74HC14 ] || fail "saved pin $i holds the contents \"$(text_at "$i" 80 64)\""
done
[ "$(grep -c '^U1\.' <<<"$names")" -eq 0 ] && [ "$(grep -c . <<<"$names")" -eq 60 ] ||
  fail "the saved names are not U1's renamed pins beside every other pin's: $(tr '\n' ' ' <<<"$names")"
echo "saved: $(head -n 14 <<<"$names" | tr '\n' ' ')"
echo "1 passed, 0 failed"

#!/usr/bin/env bash
# The main window's bars, view bar, layer list and status bar by real input.
# With no board open: Options > Tool Bar, View Bar, Status Bar and Color Bar
# hide and show their bars, All Bar > Disable hides them all and Enable
# brings them back; Show Layer Name puts the layer list in the overview's
# place and a drag takes it to Window 1. On the sample board the list shows
# its layers, unchecking the top layer changes the view, Line Switch in the
# Layer button's drop-down draws the traces, and the key-in mode and unit
# buttons on status panels 3 and 4 change when clicked. Alt+X ends the station.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
source "$(dirname "$0")/smoke-lib.sh"

# The main window lies at the screen's top left at its design size, 1024 x 740.
mdi_grey='#9F9F9F'
# Each bar by a part of the screen that only it covers, and where its item
# sits in the Options menu. Hidden, the part shows the empty frame's grey.
bars=(tool view status colour)
declare -A area=([tool]=700x40+100+25 [view]=140x500+878+150 [status]=400x14+440+724 [colour]=14x250+3+120)
declare -A item_y=([tool]=28 [view]=50 [status]=72 [colour]=94)
area_pixels() { local g="${1%%+*}"; echo $(( ${g%x*} * ${g#*x} )); }
hidden() { [ "$(count_in "$1" "${area[$2]}" "$mdi_grey")" -ge "$(( $(area_pixels "${area[$2]}") * 95 / 100 ))" ]; }
shown() { [ "$(count_in "$1" "${area[$2]}" "$mdi_grey")" -le "$(( $(area_pixels "${area[$2]}") / 5 ))" ]; }
# Shoots the screen as NAME and fails unless exactly the bars given are hidden.
expect_hidden() {
  local name="$1" bar
  shift
  shot "$name"
  for bar in "${bars[@]}"; do
    if [[ " $* " == *" $bar "* ]]; then
      hidden "$name" "$bar" || fail "$name: the $bar bar is not hidden"
    else
      shown "$name" "$bar" || fail "$name: the $bar bar is not shown"
    fi
  done
}
options() { click_in "$main" 63 8; settle; }
options_item() { options; click_in "$main" 90 "$1"; settle; }
# A submenu item of the Options menu: the submenu's row, then its item's row.
options_sub() {
  options
  xdotool mousemove --sync 120 "$1"
  settle
  xdotool mousemove --sync 380 "$1" mousemove --sync 380 "$2" click 1
  settle
}

bash "$seed" "$sample" >/dev/null || fail "the sample board could not be put into the data folder"
start_station
main="$(wait_window "$title")" || fail "no main window"
settle
expect_hidden start

for bar in "${bars[@]}"; do
  options_item "${item_y[$bar]}"
  expect_hidden "no-$bar" "$bar"
  options_item "${item_y[$bar]}"
  expect_hidden "with-$bar"
done
options_sub 116 138   # All Bar > Disable
expect_hidden disabled tool view status colour
options_sub 116 116   # All Bar > Enable
expect_hidden enabled

# The layer list, empty without a board, framed in the overview's place; the
# titles of Window 1 and Window 2 stay.
list_frame='#630063'
title_navy='#000080'
window1=152x158+872+74
overview=152x320+872+237
options_sub 140 162   # Layer Selection Window On/Off > Show Layer Name
shot list-in-overview
[ "$(count_in list-in-overview "$overview" "$list_frame")" -gt 300 ] || fail "the layer list is not in the overview's place"
[ "$(count_in list-in-overview 152x16+872+74 "$title_navy")" -gt 1000 ] || fail "Window 1 lost its title"
# Dragged onto Window 1: it takes Window 1's place and title, and the overview is back.
xdotool mousemove --sync 947 400 mousedown 1
xdotool mousemove --sync 947 350
xdotool mousemove --sync 947 170
xdotool mousemove --sync 947 150 mouseup 1
settle
shot list-in-window1
[ "$(count_in list-in-window1 152x16+872+74 "$title_navy")" -lt 50 ] || fail "the drag did not move the list to Window 1"
[ "$(count_in list-in-window1 "$window1" "$list_frame")" -gt 100 ] || fail "the list is not in Window 1"
[ "$(count_in list-in-window1 "$overview" "$list_frame")" -eq 0 ] || fail "the list stayed in the overview's place"
[ "$(differ_in start list-in-window1 "$overview")" -lt 50 ] || fail "the overview did not come back"

# The sample board: its two layers are rows of the list in Window 1.
open_sample_board "$main"
drawn="$(wait_colour '#00FFFF' 2000)"
[ "$drawn" -gt 2000 ] || fail "the board was not drawn ($drawn pixels)"
settle
shot board
# Check boxes and names in black where the empty list was white.
empty="$(count_in list-in-window1 140x30+880+76 '#000000')"
rows="$(count_in board 140x30+880+76 '#000000')"
[ "$rows" -gt $((empty + 50)) ] || fail "the layer list shows no rows ($empty -> $rows black pixels)"
view=840x600+25+110
# The top layer unchecked: the bottom one alone is drawn; checked again: back.
click_in "$main" 883 83
settle
shot top-off
[ "$(differ_in board top-off "$view")" -gt 2000 ] || fail "unchecking the top layer left the view as it was"
click_in "$main" 883 83
settle
shot top-on
[ "$(differ_in board top-on "$view")" -lt 50 ] || fail "checking the top layer again did not bring it back"

# Layer's drop-down arrow, then Line Switch: the traces join the pads.
click_in "$main" 437 42
settle
shot layer-menu
click_in "$main" 446 142
settle
shot lines
pads="$(count_in top-on "$view" '#00FFFF')"
lines="$(count_in lines "$view" '#00FFFF')"
[ "$lines" -gt $((pads * 13 / 10)) ] || fail "Line Switch did not draw the traces ($pads -> $lines pixels)"

# The mode button covers panel 3 and the unit button panel 4; each click
# changes its caption.
mode_panel=140x15+253+724
unit_panel=24x15+402+724
# A panel of its own shows the bar's face, as panel 2 does.
face='#D4D0C8'
[ "$(count_in lines 70x15+173+724 "$face")" -gt 900 ] || fail "panel 2 does not show the bar's face"
[ "$(count_in lines "$mode_panel" "$face")" -lt 100 ] || fail "no key-in mode button on panel 3"
[ "$(count_in lines "$unit_panel" "$face")" -lt 20 ] || fail "no unit button on panel 4"
click_in "$main" 320 731
settle
shot mode-clicked
[ "$(differ_in lines mode-clicked "$mode_panel")" -gt 20 ] || fail "the mode button did not change"
click_in "$main" 414 731
settle
shot unit-clicked
[ "$(differ_in mode-clicked unit-clicked "$unit_panel")" -gt 10 ] || fail "the unit button did not change"

[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/unit-clicked.png" "$WQ_SMOKE_KEEP"
echo "board $drawn copper pixels, $rows list text pixels; pads $pads -> with lines $lines"
end_station "$main"
echo "1 passed, 0 failed"

#!/usr/bin/env bash
# The status bar's cursor readout and the board window's Option menu by real
# input. With the sample board open the status bar reads "X= 0", "Y= 0",
# "Net=", the key-in mode's name and "mils"; Ctrl+U turns the unit to "mm"
# and back; Options > Status Bar hides and shows the status bar; Options >
# All Bar > Disable hides the tool, view, status and colour bars, Enable
# brings them back, and the menu's checks follow. Alt+X ends the station.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
source "$(dirname "$0")/smoke-lib.sh"

# The main window lies at the screen's top left at its design size, 1024 x 740.
# The status panels 0 to 4; the mode and unit buttons cover panels 3 and 4.
declare -A panel=([x]=80x15+3+724 [y]=80x15+88+724 [net]=70x15+173+724 [mode]=140x15+253+724 [unit]=24x15+402+724)
# Each bar by a part of the screen that only it covers and that stays in
# place while the other bars come and go: the view bar by Window 1's title,
# the colour bar by its first swatches, the status bar by panel 5 (panel 6
# shows the last render time, which differs from one drawing to the next).
bars=(tool view status colour)
declare -A area=([tool]=700x40+100+25 [view]=140x12+878+76 [status]=200x14+440+724 [colour]=14x50+3+82)
area_pixels() { local g="${1%%+*}"; echo $(( ${g%x*} * ${g#*x} )); }
# Shoots the screen as NAME: the bars given look other than on the board's
# first shot, the others as they did.
expect_hidden() {
  local name="$1" bar changed
  shift
  shot "$name"
  for bar in "${bars[@]}"; do
    changed="$(differ_in board "$name" "${area[$bar]}")"
    if [[ " $* " == *" $bar "* ]]; then
      [ "$changed" -ge "$(( $(area_pixels "${area[$bar]}") / 2 ))" ] || fail "$name: the $bar bar is not hidden"
    else
      [ "$changed" -le "$(( $(area_pixels "${area[$bar]}") / 50 ))" ] || fail "$name: the $bar bar is not shown ($changed)"
    fi
  done
}
# With the board open its File, View and Options menus lead the bar.
options() { click_in "$main" 105 8; settle; }
options_item() { options; click_in "$main" 135 "$1"; settle; }
# A submenu item of the Options menu: the submenu's row, then its item's row.
options_sub() {
  options
  xdotool mousemove --sync 160 "$1"
  settle
  xdotool mousemove --sync 380 "$1" mousemove --sync 380 "$2" click 1
  settle
}
# The Options menu as it opens, shot as NAME and closed again.
options_menu() { options; shot "$1"; xdotool key Escape; settle; }
# The check column of the Tool, View, Status and Color Bar items.
checks=14x80+88+20

bash "$seed" "$sample" >/dev/null || fail "the sample board could not be put into the data folder"
start_station
main="$(wait_window "$title")" || fail "no main window"
settle
shot empty
open_sample_board "$main"
drawn="$(wait_colour '#00FFFF' 2000)"
[ "$drawn" -gt 2000 ] || fail "the board was not drawn ($drawn pixels)"
# The pointer rests on the title bar, away from the board and the menus.
xdotool mousemove --sync 600 2
settle
shot board
# Empty without a board; with it "X= 0", "Y= 0", "Net=" and the mode's name.
for p in x y net mode; do
  [ "$(differ_in empty board "${panel[$p]}")" -gt 30 ] || fail "panel $p shows no text with the board open"
done

xdotool key ctrl+u
settle
shot mm
[ "$(differ_in board mm "${panel[unit]}")" -gt 10 ] || fail "Ctrl+U did not change the unit"
xdotool key ctrl+u
settle
shot mils
[ "$(differ_in board mils "${panel[unit]}")" -le 5 ] || fail "a second Ctrl+U did not bring mils back"

options_menu menu-all
options_item 72      # Status Bar
expect_hidden no-status status
options_item 72
expect_hidden with-status
options_sub 116 138  # All Bar > Disable
expect_hidden disabled tool view status colour
options_menu menu-none
options_sub 116 116  # All Bar > Enable
expect_hidden enabled
options_menu menu-again
[ "$(differ_in menu-all menu-none "$checks")" -gt 20 ] || fail "the menu's checks did not follow Disable"
[ "$(differ_in menu-all menu-again "$checks")" -le 5 ] || fail "the menu's checks did not follow Enable"

[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/disabled.png" "$WQ_SMOKE_KEEP"
echo "board $drawn copper pixels; unit and bars followed their commands"
end_station "$main"
echo "1 passed, 0 failed"

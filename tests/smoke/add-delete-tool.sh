#!/usr/bin/env bash
# The Add/Delete tool on a copy of the sample board by real input. This
# edition hides the function bar, so station_driver shows it (with the APS
# and parts points) and tells where its Add/Delete button is; the button,
# the board and the dialogs are then clicked by real input.
# A click on a via without a point opens "Add Point - Aps / Part Data";
# with Add Aps Point checked, OK draws a new test point on the via. A region
# around R7's test points opens the delete dialog on APS Data and Border;
# Delete and OK remove the two points. A region around J1's lower pads with
# Gerber Image and Delete removes that copper from the layer files. Alt+X
# saves the points; the station started again on the board shows the added
# point, not R7's, and no copper where J1's lower pads were.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
source "$(dirname "$0")/smoke-lib.sh"

bash "$seed" "$sample" >/dev/null || fail "the sample board could not be put into the data folder"

open_board() { open_function_bar_board ClearWire1; }
open_board
shot board
sample_board_scale board
points_before="$(points board | wc -l)"

xdotool mousemove --sync "$tool_x" "$tool_y" click 1
settle

# Add: a click on the via at (580, 1100).
via_x="$(screen_x 580)" via_y="$(screen_y 1100)"
xdotool mousemove --sync "$via_x" "$via_y" click 1
add="$(wait_window 'Add Point - Aps / Part Data')" || fail "a click on the via opened no add-point dialog"
settle
shot add-dialog
click_in "$add" 16 134      # Add  Aps  Point
settle
shot add-checked
click_in "$add" 253 164     # OK
wait_gone 'Add Point - Aps / Part Data' || fail "OK did not close the add-point dialog"
settle
shot added

read -r ax ay <<<"$(points added | awk -v x="$via_x" -v y="$via_y" '($1 - x) ^ 2 + ($2 - y) ^ 2 <= 4')"
[ -n "${ay:-}" ] && [ "$(points added | wc -l)" -eq $((points_before + 1)) ] ||
  fail "OK drew no new test point on the via at $via_x,$via_y"
echo "a click on the via at $via_x,$via_y added a test point there"

# drag X1 Y1 X2 Y2: a region dragged on the board (screen pixels).
drag() {
  xdotool mousemove --sync "$1" "$2" mousedown 1
  xdotool mousemove --sync $((($1 + $3) / 2)) $((($2 + $4) / 2))
  xdotool mousemove --sync "$3" "$4" mouseup 1
}

# Delete: a region around R7's two test points.
drag $((r7x - 25)) $((r7y - 25)) $((r7x2 + 25)) $((r7y + 25))
delete="$(wait_window 'Add/Delete')" || fail "a region opened no delete dialog"
settle
shot delete-dialog
# The delete dialog's radio buttons and OK, in its client pixels.
aps_radio="23 33" gerber_radio="23 85" delete_radio="159 40" border_radio="159 80" ok_button="109 124"
# chosen SHOT RADIO: the radio button's dot is drawn (dark) in that shot.
chosen() {
  local X Y WIDTH HEIGHT SCREEN WINDOW rx ry
  eval "$(xdotool getwindowgeometry --shell "$delete")"
  read -r rx ry <<<"$2"
  [ "$(convert "$work/$1.png" -format "%[fx:p{$((X + rx)),$((Y + ry))}.r < 0.5]" info:)" = 1 ]
}
chosen delete-dialog "$aps_radio" && chosen delete-dialog "$border_radio" && ! chosen delete-dialog "$delete_radio" ||
  fail "the first delete dialog did not open on APS Data and Border"
band_width=$((r7x2 - r7x + 51))
[ "$(count_in delete-dialog "${band_width}x1+$((r7x - 25))+$((r7y + 25))" '#FFFFFF')" -eq "$band_width" ] ||
  fail "the region's rubber band is not on the screen while the dialog asks"
click_in "$delete" $delete_radio
click_in "$delete" $ok_button
wait_gone 'Add/Delete' || fail "OK did not close the delete dialog"
settle
shot deleted
[ "$(points deleted | wc -l)" -eq $((points_before + 1 - 2)) ] && [ -z "$(points deleted | awk -v y="$r7y" '$2 == y')" ] ||
  fail "Delete did not remove R7's test points: $(points deleted | tr '\n' ';')"
echo "a region with Delete removed R7's test points"

# Gerber Image: a region around J1's four lower pads, (150, 400) .. (150, 700).
gx1="$(screen_x 100)" gy1="$(screen_y 740)" gx2="$(screen_x 200)" gy2="$(screen_y 360)"
copper="$((gx2 - gx1 + 1))x$((gy2 - gy1 + 1))+$gx1+$gy1"
[ "$(count_in deleted "$copper" '#00FFFF')" -gt 1000 ] || fail "no copper where J1's lower pads should be"
drag "$gx1" "$gy1" "$gx2" "$gy2"
delete="$(wait_window 'Add/Delete')" || fail "the second region opened no delete dialog"
settle
shot image-dialog
chosen image-dialog "$aps_radio" && chosen image-dialog "$delete_radio" ||
  fail "the second delete dialog did not keep APS Data and Delete"
click_in "$delete" $gerber_radio
click_in "$delete" $ok_button
wait_gone 'Add/Delete' || fail "OK did not close the delete dialog"
settle
shot image-deleted
[ "$(count_in image-deleted "$copper" '#00FFFF')" -eq 0 ] || fail "the copper of J1's lower pads is still drawn"
echo "a region with Gerber Image and Delete removed J1's lower pads"

# The points are saved at Alt+X; the layers were written at once.
save_points_and_exit "$main"
open_board
shot reopened
[ "$(count_in reopened "$copper" '#00FFFF')" -eq 0 ] || fail "J1's lower pads came back with the board"
[ "$(points reopened)" = "$(points image-deleted)" ] ||
  fail "the reopened board's test points differ: $(points reopened | tr '\n' ';')"
echo "reopened: J1's lower pads stay gone, the added point is there and R7's are not"
[ -n "${WQ_SMOKE_SHOTS:-}" ] && cp "$work"/*.png "$WQ_SMOKE_SHOTS/"
[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/deleted.png" "$WQ_SMOKE_KEEP"
end_station "$main"
echo "1 passed, 0 failed"

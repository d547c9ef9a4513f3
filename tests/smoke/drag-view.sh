#!/usr/bin/env bash
# Shift Any Map and Zoom Any Map on the sample board by real input. This
# edition hides the function bar, so station_driver shows it (with the APS
# points, magenta, that tell where the board is) and tells where its buttons
# are. Shift Any Map: the board follows the mouse while the button is held,
# redrawn with the top layer in grey and without points, and the release
# draws it there, points and all; with "Image originate from screen ..."
# (the buttons' right-click menu) checked, the picture of the press moves in
# a button-face frame instead, and dragging back puts the board where it was.
# Zoom Any Map, from the screen and redrawn: dragged right by an eighth of
# the view it zooms in twice, dragged left as far it zooms back out.
# The drawing timer is off once the mouse is up: the station sits idle.
# Alt+X ends the station with status 0.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
source "$(dirname "$0")/smoke-lib.sh"

bash "$seed" "$sample" >/dev/null || fail "the sample board could not be put into the data folder"
start_driver 'C:\WinQrnX.qzl\DEMO' FunctionBar
main="$(wait_window "$title")" || fail "no main window"
confirm_layers
wait_colour '#FF00FF' 1000 >/dev/null
await "the driver's place of the AnyZoomMap button" in_log '^AnyZoomMap '
button() { awk -v b="$1" '$1 == b { print $2, $3 }' "$work/station.log"; }
read -r pan_x pan_y <<<"$(button ShiftMap)"
read -r zoom_x zoom_y <<<"$(button AnyZoomMap)"
[ -n "${zoom_y:-}" ] || fail "the driver did not tell where the function bar's buttons are"

# The board view inside the board window, below the channel panel.
view=790x560+68+145
grey() { count_in "$1" "$view" '#808080'; }
magenta() { count_in "$1" "$view" '#FF00FF'; }
frame() { count_in "$1" "$view" '#D4D0C8'; }
# The points of a shot moved by (dx, dy) from those of another: every point
# of the first, moved, lies within 2 pixels of one of the second.
moved_by() {
  awk -v dx="$3" -v dy="$4" 'NR == FNR { x[NR] = $1; y[NR] = $2; n = NR; next }
    { m++; ok = 0; for (i = 1; i <= n; i++) if ((x[i] + dx - $1) ^ 2 + (y[i] + dy - $2) ^ 2 <= 8) ok = 1
      if (!ok) bad = 1 }
    END { exit !(m == n && !bad) }' <(points "$1") <(points "$2")
}
# The median distance from each point to its nearest neighbour.
spacing() {
  points "$1" | awk '{ x[NR] = $1; y[NR] = $2 }
    END { for (i = 1; i <= NR; i++) { b = 1e9
            for (j = 1; j <= NR; j++) if (j != i) { d = sqrt((x[i] - x[j]) ^ 2 + (y[i] - y[j]) ^ 2); if (d < b) b = d }
            print b } }' | sort -n | awk '{ d[NR] = $1 } END { print d[int((NR + 1) / 2)] }'
}
# A drag with the left button in steps, a shot of the preview before the release.
drag() {
  local x0="$1" y0="$2" x1="$3" y1="$4" name="$5"
  pointer_to "$x0" "$y0"
  xdotool mousedown 1
  for i in 1 2 3 4; do
    xdotool mousemove --sync $((x0 + (x1 - x0) * i / 4)) $((y0 + (y1 - y0) * i / 4))
    screen_still
  done
  shot "$name"
  xdotool mouseup 1
  settle
}
# The buttons' right-click menu: its one item toggles "Image originate from screen ...".
toggle_from_screen() {
  open_menu_with mousemove --sync "$1" "$2" click 3 || fail "no menu of the buttons"
  xdotool key Down Return
  settle
}

settle
shot board
[ "$(points board | wc -l)" -eq 8 ] || fail "the sample board's 8 test points are not shown"

# Shift Any Map, redrawn: the grey top layer follows, the points come back at the release.
xdotool mousemove --sync "$pan_x" "$pan_y" click 1
drag 400 450 460 490 pan-preview
shot panned
[ "$(grey pan-preview)" -gt 2000 ] || fail "the redrawn preview does not show the top layer in grey"
[ "$(magenta pan-preview)" -eq 0 ] || fail "the redrawn preview shows points"
moved_by board panned 60 40 || fail "the release did not draw the board 60, 40 pixels further: $(points panned | tr '\n' ' ')"
[ "$(grey panned)" -eq 0 ] || fail "the release left the grey preview"

# The same from the screen: the picture moves in its frame; dragging back restores the board.
toggle_from_screen "$pan_x" "$pan_y"
drag 500 500 440 460 screen-preview
shot back
[ "$(frame screen-preview)" -gt 500 ] || fail "the moved picture has no button-face frame"
[ "$(magenta screen-preview)" -gt 1000 ] || fail "the moved picture lost the points"
[ "$(grey screen-preview)" -eq 0 ] || fail "the picture from the screen was redrawn"
moved_by board back 0 0 || fail "dragging back did not put the board where it was: $(points back | tr '\n' ' ')"

# Zoom Any Map, from the screen, then redrawn: right by 100 pixels of 800
# zooms in twice (the middle of the picture stretched, or the layers redrawn
# in grey), left by as far zooms back out to where the board was (the whole
# picture shrunk into a frame, or redrawn).
# Each round trip starts from where the last one ended: the view's whole
# pixels round the scale and the centre a little each time.
xdotool mousemove --sync "$zoom_x" "$zoom_y" click 1
start=back
before="$(spacing back)"
for preview in screen redrawn; do
  drag 400 400 500 400 "zoom-in-$preview"
  shot "zoomed-in-$preview"
  after="$(spacing "zoomed-in-$preview")"
  awk -v a="$before" -v b="$after" 'BEGIN { exit !(b > 1.8 * a && b < 2.2 * a) }' ||
    fail "dragging right ($preview) did not zoom in twice: the points' spacing went from $before to $after"
  drag 500 400 400 400 "zoom-out-$preview"
  shot "zoomed-out-$preview"
  moved_by "$start" "zoomed-out-$preview" 0 0 ||
    fail "dragging left ($preview) did not zoom back out: $(points "zoomed-out-$preview" | tr '\n' ' ')"
  if [ "$preview" = screen ]; then
    [ "$(frame zoom-in-screen)" -eq 0 ] || fail "zooming in from the screen drew a frame"
    [ "$(frame zoom-out-screen)" -gt 300 ] || fail "the picture shrunk from the screen has no frame"
    [ "$(grey zoom-out-screen)" -eq 0 ] || fail "the picture from the screen was redrawn"
    toggle_from_screen "$zoom_x" "$zoom_y"
  else
    [ "$(grey zoom-in-redrawn)" -gt 2000 ] || fail "the redrawn zoom-in preview does not show the top layer in grey"
    [ "$(grey zoom-out-redrawn)" -gt 500 ] || fail "the redrawn zoom-out preview does not show the top layer in grey"
    [ "$(magenta zoom-out-redrawn)" -eq 0 ] || fail "the redrawn preview shows points"
  fi
  start="zoomed-out-$preview"
done
[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/pan-preview.png" "$WQ_SMOKE_KEEP"

# Nothing runs once the mouse is up.
cpu="$(cpu_percent 2)"
awk -v c="$cpu" 'BEGIN { exit !(c < 10) }' || fail "the station used $cpu % of a core after the drags"

end_station "$main"
echo "panned by 60, 40 and back; spacing $before -> $after zooming in, back zooming out, both ways; idle at $cpu %"
echo "1 passed, 0 failed"

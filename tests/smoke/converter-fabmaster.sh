#!/usr/bin/env bash
# A Fabmaster ASC set converted and opened as a user does it, on a private
# virtual display: the converter library is called as the station will call
# it; in its open dialog the "Fabmaster Parts Data" type and the set's
# PINS.ASC are chosen by keys; the finish box comes and the call hands back
# the job folder named after the set's folder. The station then opens that
# folder by File > Open and, with every layer drawn (F11) and lines on (F4),
# shows the part frames with their names, the pin layers, the board edge and
# the loaded points.
set -uo pipefail
driver="$1"
station_program="$2"
fixtures="$3"
program="$driver"
source "$(dirname "$0")/smoke-lib.sh"
source "$(dirname "$0")/converter-smoke-lib.sh"

place_input "$fixtures/FABMASTER/MIXED" MIXED
# "F" picks "Fabmaster Parts Data".
convert_by_keys F MIXED/PINS.ASC 'Fabmaster Parts Data To Qrn'
answer_window "$box" key Return
wait_exit "the call did not return after the finish box"
grep -qxF 'result=1 fourth="C:\DATA\MIXED\PINS.ASC" fifth="C:\MERVEL\PCB\MIXED_BV"' "$work/station.log" ||
  fail "the call returned: $(cat "$work/station.log")"
job="$work/drives/c/MERVEL/PCB/MIXED_BV"
for f in PartsFrame.Top/QRNW.QZL PartsFrame.Bot/QRNW.QZL PartsPoint.Top/QRNW.QZL PartsPoint.Bot/QRNW.QZL \
  BoardEdge/QRNW.QZL LayerName.QRN FrameName.Net PartsFrameW.QRN ApsW.QRN PartsW.QRN; do
  [ -s "$job/$f" ] || fail "no $f in the job folder"
done

program="$station_program"
start_station
main="$(wait_window "$title")" || fail "no main window"
open_sample_board "$main"
settle
answer_window "$main" key F11
settle
xdotool key F4
settle
xdotool key Home
settle
# The wheel turned toward the user zooms out about the cursor, and
# Ctrl+Down moves the view down: the whole edge and the test points below
# the frames come into view.
eval "$(xdotool getwindowgeometry --shell "$main")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
xdotool click 5
settle
xdotool key ctrl+Down
settle
shot screen
[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/screen.png" "$WQ_SMOKE_KEEP"
# The board window's picture, right of the colour bar and below its caption:
# the top frame with its label in aqua, the bottom frames with theirs in
# purple, the pins and test points of the top side in blue and the edge in
# green.
area="$board_picture"
frames_top="$(count_in screen "$area" '#00FFFF')"
frames_bottom="$(count_in screen "$area" '#800080')"
points_top="$(count_in screen "$area" '#0000FF')"
edge="$(count_in screen "$area" '#008000')"
[ "$frames_top" -gt 150 ] || fail "no top part frame ($frames_top aqua pixels)"
[ "$frames_bottom" -gt 150 ] || fail "no bottom part frames ($frames_bottom purple pixels)"
[ "$points_top" -gt 40 ] || fail "no pins or test points on the top side ($points_top blue pixels)"
[ "$edge" -gt 1500 ] || fail "no board edge ($edge green pixels)"
echo "converted set drawn: frames $frames_top top and $frames_bottom bottom, points $points_top, edge $edge pixels"
end_station "$main"
echo "1 passed, 0 failed"

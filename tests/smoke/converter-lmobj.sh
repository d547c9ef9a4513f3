#!/usr/bin/env bash
# An LM-OBJ file converted and opened as a user does it, on a private
# virtual display: the converter library is called as the station will call
# it; in its open dialog the "LM-OBJ Data" type and a hand-made object file
# of two copper layers are chosen by keys; the log names the layers in aqua
# and each new layer image file in yellow until the finish box is answered,
# and the call hands back the job folder. The station then opens that folder
# by File > Open and draws its two layers.
set -uo pipefail
driver="$1"
station_program="$2"
fixture="$3"
program="$driver"
source "$(dirname "$0")/smoke-lib.sh"

mkdir -p "$work/drives/c/DATA" "$work/drives/c/MERVEL/PCB"
cp "$fixture" "$work/drives/c/DATA/TWOLAYER.OBJ"
# This edition's station keeps its boards in C:\WinQrnX.qzl, the converter
# writes its jobs into C:\MERVEL\PCB: here they are one folder.
ln -s MERVEL/PCB "$work/drives/c/WinQrnX.qzl"

start_station
wait_window 'External  Image Import' >/dev/null || fail "no import window"
dialog="$(wait_window 'Read File')" || fail "the import window asked for no file"
xdotool windowfocus --sync "$dialog" 2>/dev/null
sleep 0.5
# The file type list follows the file name; "L" picks "LM-OBJ Data".
xdotool key Tab
xdotool type --delay 20 "L"
xdotool key shift+Tab
xdotool type --delay 10 "$work/drives/c/DATA/TWOLAYER.OBJ"
# The first Return may only take the dialog to the typed folder.
for _ in 1 2 3; do
  xdotool search --onlyvisible --name '^Read File$' >/dev/null 2>&1 || break
  xdotool windowfocus --sync "$dialog" 2>/dev/null
  xdotool key Return
  sleep 1
done
box="$(wait_window 'LM_OBJ To Qrn')" || fail "no finish box"
sleep 0.5
import -window root "$work/convert.png" 2>/dev/null
[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/convert.png" "${WQ_SMOKE_KEEP%.png}-convert.png"
aqua="$(count_colour "$work/convert.png" '#00FFFF')"
yellow="$(count_colour "$work/convert.png" '#FFFF00')"
[ "$aqua" -gt 50 ] || fail "no aqua layer names in the log ($aqua pixels)"
[ "$yellow" -gt 200 ] || fail "no yellow image file lines in the log ($yellow pixels)"
xdotool windowfocus --sync "$box" 2>/dev/null
xdotool key Return
wait_exit "the call did not return after the finish box"
grep -qx 'result=1 fourth="C:\\DATA\\TWOLAYER.OBJ" fifth="C:\\MERVEL\\PCB\\TWOLAYER"' "$work/station.log" ||
  fail "the call returned: $(cat "$work/station.log")"
for layer in 1CPT 2CPB; do
  [ -s "$work/drives/c/MERVEL/PCB/TWOLAYER/$layer/QRNW.QZL" ] || fail "no layer $layer in the job folder"
done

program="$station_program"
start_station
main="$(wait_window "$title")" || fail "no main window"
# F3 and the job folder in the picker; a new board has no layer list yet,
# so its two layers are ticked in the layer dialog before OK.
pick_only_board "$main"
layers="$(wait_window 'Select Layer\.\.\.')" || fail "no layer dialog"
for row in 33 49; do click_in "$layers" 18 "$row"; done
confirm_layers
# Pixels of a colour inside the board window (the swatches beside it left out).
board_pixels() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$main")"
  import -window root "$work/screen.png" 2>/dev/null
  convert "$work/screen.png" -crop "$((WIDTH - 200))x$((HEIGHT - 120))+$((X + 30))+$((Y + 80))" +repage \
    "$work/board.png" 2>/dev/null
  count_colour "$work/board.png" "$1"
}
# 1CPT, the top layer, is drawn in aqua.
# The layer dialog's colour swatches (magenta among them) can linger on the
# screen until the board window repaints under them: they must be gone.
for _ in $(seq 1 40); do
  top="$(board_pixels '#00FFFF')"
  swatch="$(count_colour "$work/board.png" '#FF00FF')"
  [ "$top" -gt 200 ] && [ "$swatch" -lt 100 ] && break
  sleep 0.5
done
[ "$swatch" -lt 100 ] || fail "the layer dialog is still on the screen ($swatch magenta pixels)"
[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/screen.png" "$WQ_SMOKE_KEEP"
[ "$top" -gt 200 ] || fail "the top layer's pads are not drawn ($top pixels)"
echo "converted board drawn: $top pixels of the top layer"
end_station "$main"
echo "1 passed, 0 failed"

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
source "$(dirname "$0")/converter-smoke-lib.sh"

place_input "$fixture" TWOLAYER.OBJ
# "L" picks "LM-OBJ Data".
convert_by_keys L TWOLAYER.OBJ 'LM_OBJ To Qrn'
aqua="$(count_colour "$work/convert.png" '#00FFFF')"
yellow="$(count_colour "$work/convert.png" '#FFFF00')"
[ "$aqua" -gt 50 ] || fail "no aqua layer names in the log ($aqua pixels)"
[ "$yellow" -gt 200 ] || fail "no yellow image file lines in the log ($yellow pixels)"
finish_conversion TWOLAYER.OBJ TWOLAYER 1CPT 2CPB

open_converted_board 2
# 1CPT, the top layer, is drawn in aqua.
# The layer dialog's colour swatches (magenta among them) can linger on the
# screen until the board window repaints under them: they must be gone.
top_alone() {
  top="$(board_pixels '#00FFFF')"
  swatch="$(count_colour "$work/board.png" '#FF00FF')"
  [ "$top" -gt 200 ] && [ "$swatch" -lt 100 ]
}
wait_for top_alone
[ "$swatch" -lt 100 ] || fail "the layer dialog is still on the screen ($swatch magenta pixels)"
[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/screen.png" "$WQ_SMOKE_KEEP"
[ "$top" -gt 200 ] || fail "the top layer's pads are not drawn ($top pixels)"
echo "converted board drawn: $top pixels of the top layer"
end_station "$main"
echo "1 passed, 0 failed"

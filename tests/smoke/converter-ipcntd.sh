#!/usr/bin/env bash
# A PAR-CAM pad and netlist pair converted and opened as a user does it, on a
# private virtual display: the converter library is called as the station
# will call it; in its open dialog the "PAR-CAM Data" type and the hand-made
# ".IPC" file are chosen by keys; the window shows the log, with the layer
# beyond the limit in yellow, and the Chinese status line on lime until the
# finish box is answered, and the call hands back the job folder. The station
# then opens that folder by File > Open and draws the pads of L1, and with
# F4 (Line Switch) its traces too.
set -uo pipefail
driver="$1"
station_program="$2"
fixtures="$3"
program="$driver"
source "$(dirname "$0")/smoke-lib.sh"
source "$(dirname "$0")/converter-smoke-lib.sh"

place_input "$fixtures/PAIR.IPC" PAIR.IPC
cp "$fixtures/PAIR.NTD" "$work/drives/c/DATA/PAIR.NTD"
# "P" picks "PAR-CAM Data".
convert_by_keys P PAIR.IPC 'Igi To Qrn'
lime="$(count_colour "$work/convert.png" '#00FF00')"
yellow="$(count_colour "$work/convert.png" '#FFFF00')"
[ "$lime" -gt 2000 ] || fail "no lime status line after the conversion ($lime lime pixels)"
[ "$yellow" -gt 100 ] || fail "no yellow limit line in the log ($yellow yellow pixels)"
finish_conversion PAIR.IPC PAIR L0 L1 L2 L3

open_converted_board 4
# L1, the top layer, is drawn in aqua: its pads as the station starts. The
# layer dialog's colour swatches (aqua and magenta among them) can linger on
# the screen until the board window repaints under them: they must be gone.
pads_alone() {
  pads="$(board_pixels '#00FFFF')"
  swatch="$(count_colour "$work/board.png" '#FF00FF')"
  [ "$pads" -gt 50 ] && [ "$swatch" -lt 100 ]
}
wait_for pads_alone
[ "$swatch" -lt 100 ] || fail "the layer dialog is still on the screen ($swatch magenta pixels)"
[ "$pads" -gt 50 ] || fail "the pads of L1 are not drawn ($pads pixels)"
cp "$work/screen.png" "$work/pads.png"
# F4 (Line Switch): its traces join the pads.
answer_window "$main" key F4
lines_drawn() { lines="$(board_pixels '#00FFFF')"; [ "$lines" -gt $((pads + 1000)) ]; }
wait_for lines_drawn
if [ -n "${WQ_SMOKE_KEEP:-}" ]; then
  cp "$work/pads.png" "${WQ_SMOKE_KEEP%.png}-pads.png"
  cp "$work/screen.png" "$WQ_SMOKE_KEEP"
fi
[ "$lines" -gt $((pads + 1000)) ] || fail "F4 drew no traces of L1 ($pads -> $lines pixels)"
echo "converted board drawn: $pads pixels of L1's pads, $lines with its traces"
end_station "$main"
echo "1 passed, 0 failed"

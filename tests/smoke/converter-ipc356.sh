#!/usr/bin/env bash
# An IPC-D-356A file converted and opened as a user does it, on a private
# virtual display: the converter library is called as the station will call
# it; in its open dialog the "IPC-D-356A Data" type and the hand-made board
# are chosen by keys; the window shows the log and the Chinese status line
# on lime until the finish box is answered, and the call hands back the job
# folder. The station then opens that folder by File > Open and draws it as
# this edition starts: the top layer's pads.
set -uo pipefail
driver="$1"
station_program="$2"
fixture="$3"
program="$driver"
source "$(dirname "$0")/smoke-lib.sh"
source "$(dirname "$0")/converter-smoke-lib.sh"

place_input "$fixture" BOARD.356
# "I" picks "IPC-D-356A Data".
convert_by_keys I BOARD.356 'IPC-D-356A To Qrn'
lime="$(count_colour "$work/convert.png" '#00FF00')"
[ "$lime" -gt 2000 ] || fail "no lime status line after the conversion ($lime lime pixels)"
finish_conversion BOARD.356 BOARD L1 L2 BoardEdge

open_converted_board 3
# L1, the top layer, is drawn in aqua.
top_drawn() { top="$(board_pixels '#00FFFF')"; [ "$top" -gt 2000 ]; }
wait_for top_drawn
[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/screen.png" "$WQ_SMOKE_KEEP"
[ "$top" -gt 2000 ] || fail "the top layer's pads are not drawn ($top pixels)"
echo "converted board drawn: $top pixels of the top layer"
end_station "$main"
echo "1 passed, 0 failed"

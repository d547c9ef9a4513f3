#!/usr/bin/env bash
# A part frame layer whose labels hold every character of the stroke font is
# written into the sample board and entered in its layer list; the station
# opens the board as a user does (F3, the board, OK in the layer dialog), F11
# turns Light off so that every layer is drawn and F4 turns Line Switch on so
# that lines are, and the frames and their labels must show in the layer's
# colour. Alt+X ends it.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
writer="$4"
source "$(dirname "$0")/smoke-lib.sh"

bash "$seed" "$sample" >/dev/null || fail "the sample board could not be put into the data folder"
"$writer" 'C:\WinQrnX.qzl\DEMO' >"$work/labels.log" 2>&1 || fail "the label layer was not written"
start_station
main="$(wait_window "$title")" || fail "no main window"
open_sample_board "$main"
wait_colour '#00FFFF' 2000 >/dev/null
answer_window "$main" key F11
settle
xdotool key F4

# The frame layer is the board's second layer, drawn in blue.
labels="$(wait_colour '#0000FF' 3000)"
[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/screen.png" "$WQ_SMOKE_KEEP"
[ "$labels" -gt 3000 ] || fail "no frames and labels on the screen ($labels pixels)"
echo "frame layer $labels pixels"
end_station "$main"
echo "1 passed, 0 failed"

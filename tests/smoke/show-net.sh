#!/usr/bin/env bash
# Show Net on the sample board by real input: Ctrl+click on a pad with the
# Zoom In tool (on at start) highlights the pad's net in yellow, End (View
# Net) zooms to it and Del (Close Show Net) takes the highlight away; after
# Home and F4 (Line Switch: the traces drawn) Ctrl+click on a trace
# highlights the trace's net. Alt+X ends the station.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
source "$(dirname "$0")/smoke-lib.sh"
source "$(dirname "$0")/board-pixels.sh"

start_on_sample_board
home="$(wait_colour "$copper" 2000)"
[ "$home" -gt 2000 ] || fail "the board was not drawn ($home pixels)"
board_area "$main"
settle
shot pads
before="$(in_board pads "$highlight")"
read -r px py <<<"$(inner_pixel pads "" 4)"
[ -n "${px:-}" ] || fail "no pad found in the picture"

ctrl_click "$px" "$py"
settle
shot shown
shown="$(in_board shown "$highlight")"
[ "$shown" -gt $((before + 100)) ] || fail "Ctrl+click on the pad highlighted nothing ($before -> $shown)"

xdotool key End
settle
shot viewed
viewed="$(in_board viewed "$highlight")"
[ "$viewed" -gt $((shown * 3 / 2)) ] || fail "End did not zoom to the net ($shown -> $viewed)"

xdotool key Delete
settle
shot closed
closed="$(in_board closed "$highlight")"
[ "$closed" -le "$before" ] || fail "Del left the highlight ($closed pixels)"

# Traces drawn: the copper that the pads-only picture does not have.
xdotool key Home
settle
xdotool key F4
lines="$(wait_colour "$copper" $((home + 500)))"
[ "$lines" -gt $((home + 500)) ] || fail "F4 drew no traces ($home -> $lines pixels)"
settle
shot traces
read -r tx ty <<<"$(inner_pixel traces pads 8)"
[ -n "${tx:-}" ] || fail "no trace found away from the pads"
ctrl_click "$tx" "$ty"
settle
shot trace-shown
traced="$(in_board trace-shown "$highlight")"
[ "$traced" -gt $((before + 100)) ] || fail "Ctrl+click on the trace highlighted nothing ($before -> $traced)"

[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/shown.png" "$WQ_SMOKE_KEEP"
echo "pad at $px,$py: $shown highlighted pixels, $viewed after End, $closed after Del; trace at $tx,$ty: $traced"
end_station "$main"
echo "1 passed, 0 failed"

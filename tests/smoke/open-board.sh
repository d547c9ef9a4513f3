#!/usr/bin/env bash
# Opens the sample board in the real station on a private virtual display,
# the way a user does: F3 (File > Open), a click on the board in the folder
# picker and on OK, a click on OK in the layer dialog. Then the board window
# must show the copper of the sample board's top layer in its colour; the
# bottom layer's pixels are counted and reported. Alt+X ends the station with
# the board open.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
source "$(dirname "$0")/smoke-lib.sh"

start_on_sample_board

# Layer 1 is drawn in aqua, layer 2 in blue (the default layer colours).
top="$(wait_colour '#00FFFF' 2000)"
bottom="$(count_colour "$work/screen.png" '#0000FF')"
[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/screen.png" "$WQ_SMOKE_KEEP"
[ "$top" -gt 2000 ] || fail "no copper of the top layer on the screen ($top pixels)"
echo "top layer $top pixels, bottom layer $bottom pixels"
end_station "$main"
echo "1 passed, 0 failed"

#!/usr/bin/env bash
# Moves about the sample board in the real station by real input: the wheel
# zooms in about the cursor, a drag of the zoom tool zooms to a window, Home
# comes back, Ctrl+arrows shift the view, Tab shows the other side (the status bar turns yellow) and
# Shift+Tab returns to the top side; a resting cursor updates the overview.
# Alt+X ends the station.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
source "$(dirname "$0")/smoke-lib.sh"

start_on_sample_board
home="$(wait_colour '#00FFFF' 2000)"
[ "$home" -gt 2000 ] || fail "the board was not drawn ($home pixels)"

# The board window is an inner window of the main one: its client area lies
# right of the colour bar and below the tool bar.
eval "$(xdotool getwindowgeometry --shell "$main")"
bx=$((X + 30)) by=$((Y + 100)) bw=800 bh=600
differ() { compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 | cut -d' ' -f1; }
changed() { [ "$(differ "$1" "$2")" != 0 ]; }

# A resting cursor over the board: the overview shows the board's copper.
xdotool mousemove --sync $((bx + bw / 2)) $((by + bh / 2))
xdotool mousemove --sync $((bx + bw / 2 + 10)) $((by + bh / 2 + 10))
settle
shot home
overview="$(convert "$work/home.png" -crop 150x300+874+240 +repage -format %c histogram:info:- |
            awk 'toupper($0) ~ /#00FFFF/ { gsub(":", "", $1); n += $1 } END { print n + 0 }')"
[ "$overview" -gt 50 ] || fail "the overview did not follow the cursor ($overview copper pixels)"

# Three notches of the wheel zoom in once the wheel rests.
xdotool click 4 click 4 click 4
settle
shot wheel
zoomed="$(count_colour "$work/wheel.png" '#00FFFF')"
[ "$zoomed" -gt $((home * 11 / 10)) ] || fail "the wheel did not zoom in ($home -> $zoomed pixels)"

# Home fits the whole board again.
xdotool key Home
settle
shot back
again="$(count_colour "$work/back.png" '#00FFFF')"
[ "$again" -lt $((zoomed * 95 / 100)) ] || fail "Home did not return to the whole board ($zoomed -> $again)"

# The default tool zooms to a dragged window.
xdotool mousemove --sync $((bx + 60)) $((by + 120)) mousedown 1
xdotool mousemove --sync $((bx + 260)) $((by + 320))
xdotool mousemove --sync $((bx + 300)) $((by + 360)) mouseup 1
settle
shot window
windowed="$(count_colour "$work/window.png" '#00FFFF')"
[ "$windowed" -gt $((again * 2)) ] || fail "the zoom window did not zoom in ($again -> $windowed pixels)"

# Ctrl+Right moves the view by half a window; Ctrl+Left brings it back.
shot before-shift
xdotool key ctrl+Right
settle
shot shifted
moved="$(differ before-shift shifted)"
[ "$moved" -gt 0 ] || fail "Ctrl+Right did not move the view"
xdotool key ctrl+Left
settle
shot unshifted
# Back to within a pixel or so of the first view (the steps are in floats).
left="$(differ before-shift unshifted)"
[ "$left" -lt $((moved / 3)) ] || fail "Ctrl+Left did not bring the view back ($left of $moved pixels differ)"

# Tab turns to the bottom side: the status bar turns yellow; Shift+Tab back.
xdotool key Home
settle
xdotool key Tab
settle
shot bottom
yellow="$(count_colour "$work/bottom.png" '#FFFF00')"
[ "$yellow" -gt 1000 ] || fail "Tab did not show the bottom side ($yellow yellow pixels)"
changed back bottom || fail "Tab left the picture as it was"
xdotool key shift+Tab
settle
shot top
yellow="$(count_colour "$work/top.png" '#FFFF00')"
[ "$yellow" -lt 100 ] || fail "Shift+Tab did not return to the top side ($yellow yellow pixels)"

[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/wheel.png" "$WQ_SMOKE_KEEP"
echo "home $home, wheel $zoomed, home again $again, zoom window $windowed copper pixels; overview $overview"
end_station "$main"
echo "1 passed, 0 failed"

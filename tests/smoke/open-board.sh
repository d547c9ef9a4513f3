#!/usr/bin/env bash
# Opens the sample board in the real station on a private virtual display,
# the way a user does: F3 (File > Open), a click on the board in the folder
# picker and on OK, a click on OK in the layer dialog. Then the board window
# must show the copper of the sample board's top layer in its colour; the
# bottom layer's pixels are counted and reported.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
title='QZ-QrnX PCB Repairing Station'

if [ -z "${WQ_SMOKE_INNER:-}" ]; then
  export WQ_SMOKE_INNER=1
  exec xvfb-run -a -s "-screen 0 1280x800x24 -dpi 96" "$0" "$@"
fi

work="$(mktemp -d)"
station=""
cleanup() {
  [ -n "$station" ] && kill "$station" 2>/dev/null && wait "$station" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAILED: $*"
  for f in "$work"/*.log; do echo "--- $f"; cat "$f"; done
  [ -n "${WQ_SMOKE_KEEP:-}" ] && import -window root "$WQ_SMOKE_KEEP" 2>/dev/null
  exit 1
}

mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR="$work/run"
export WQZQRNX_DRIVES="$work/drives"
export WQZQRNX_REGISTRY="$work/registry"
export QT_QPA_PLATFORM=xcb
bash "$seed" "$sample" >/dev/null || fail "the sample board could not be put into the data folder"

# The first window whose whole name matches, waited for up to 20 s.
wait_window() {
  local id=""
  for _ in $(seq 1 200); do
    id="$(xdotool search --onlyvisible --name "^($1)\$" 2>/dev/null | head -n 1)"
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 "$station" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
wait_gone() {
  for _ in $(seq 1 200); do
    xdotool search --onlyvisible --name "^($1)\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}
# Clicks a point given in the window's client co-ordinates.
click_in() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove --sync $((X + $2)) $((Y + $3)) click 1
}
height_of() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo "$HEIGHT"
}
# Pixels of one colour ("#RRGGBB") in a picture.
count_colour() {
  convert "$1" -format %c histogram:info:- 2>/dev/null |
    awk -v c="$2" 'toupper($0) ~ toupper(c) { gsub(":", "", $1); n += $1 } END { print n + 0 }'
}

"$program" >"$work/station.log" 2>&1 &
station=$!
main="$(wait_window "$title")" || fail "no main window"

xdotool windowfocus --sync "$main" 2>/dev/null
xdotool key F3
picker="$(wait_window 'Open\.\.\.|Select BoardName')" || fail "F3 opened no board picker"
# The only board is the first item of the list; then OK.
click_in "$picker" 40 46
click_in "$picker" 213 358
wait_gone 'Open\.\.\.|Select BoardName' || fail "the picker stayed open"

layers="$(wait_window 'Select Layer\.\.\.')" || fail "no layer dialog after the picker"
click_in "$layers" 147 "$(( $(height_of "$layers") - 20 ))"
wait_gone 'Select Layer\.\.\.' || fail "the layer dialog stayed open"

# Layer 1 is drawn in aqua, layer 2 in blue (the default layer colours).
top=0 bottom=0
for _ in $(seq 1 60); do
  import -window root "$work/screen.png" 2>/dev/null
  top="$(count_colour "$work/screen.png" '#00FFFF')"
  bottom="$(count_colour "$work/screen.png" '#0000FF')"
  [ "$top" -gt 2000 ] && break
  kill -0 "$station" 2>/dev/null || fail "the station ended while loading the board"
  sleep 0.5
done
[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/screen.png" "$WQ_SMOKE_KEEP"
[ "$top" -gt 2000 ] || fail "no copper of the top layer on the screen ($top pixels)"
echo "top layer $top pixels, bottom layer $bottom pixels"
echo "1 passed, 0 failed"

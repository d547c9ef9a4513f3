#!/usr/bin/env bash
# The start-up header and Help > About by real input: at start the header
# (the title in navy) shows over the middle of the main window and is gone a
# few seconds later; F10 then opens the About box and Enter closes it;
# Alt+X ends the station with status 0.
set -uo pipefail
program="$1"
source "$(dirname "$0")/smoke-lib.sh"

navy='#000080'
# Navy pixels in the middle of the main window of the shot NAME.
navy_in_middle() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$main")"
  count_in "$1" "480x160+$((X + WIDTH / 2 - 240))+$((Y + HEIGHT / 2 - 80))" "$navy"
}

start_station
main="$(wait_window "$title")" || fail "no main window"
seen=0
for i in $(seq 1 20); do
  shot "header"
  seen="$(navy_in_middle header)"
  [ "$seen" -gt 50 ] && break
  sleep 0.1
done
[ "$seen" -gt 50 ] || fail "no header over the main window ($seen navy pixels)"
gone=""
for _ in $(seq 1 40); do
  sleep 0.5
  shot "after"
  [ "$(navy_in_middle after)" -eq 0 ] && { gone=1; break; }
done
[ -n "$gone" ] || fail "the header stayed up"
echo "the header showed ($seen navy pixels) and went"

focus_window "$main"
xdotool key F10
about="$(wait_window 'About QZ-QrnX \.\.\.')" || fail "F10 opened no About box"
settle
shot "about"
xdotool key Return
wait_gone 'About QZ-QrnX \.\.\.' || fail "Enter left the About box open"
settle
if [ -n "${WQ_SMOKE_KEEP:-}" ]; then
  cp "$work/header.png" "${WQ_SMOKE_KEEP%.png}-header.png"
  cp "$work/about.png" "$WQ_SMOKE_KEEP"
fi
end_station "$main"
echo "1 passed, 0 failed"

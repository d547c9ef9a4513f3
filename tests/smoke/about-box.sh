#!/usr/bin/env bash
# The start-up header and Help > About by real input: at start the header
# (the title in navy) shows over the middle of the main window and is gone a
# few seconds later; F10 then opens the About box and Enter closes it;
# Alt+X ends the station with status 0.
set -uo pipefail
program="$1"
source "$(dirname "$0")/smoke-lib.sh"

navy='#000080'
# Navy pixels within WxH+X+Y of the shot NAME.
navy_in() { count_in "$1" "$2" "$navy"; }
# The middle of the main window, where the header shows.
middle_of_main() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$main")"
  echo "480x160+$((X + WIDTH / 2 - 240))+$((Y + HEIGHT / 2 - 80))"
}

# The header is a window of its own (without a WM_NAME), shown for two
# seconds from the start. It is waited for as it maps, not looked for in
# shots: a shot and its count can take longer than its two seconds on a busy
# machine. Each shot of it is taken while the station stands still
# (SIGSTOP), so that its timer cannot take it away in the middle.
start_station
header="" known=""
while [ -z "$header" ]; do
  # shellcheck disable=SC2086 # one window id a word
  window="$("$window_wait" new "$wait_limit" "$station" $known 2>/dev/null)" && [ -n "$window" ] || fail "no start-up header"
  if [ "$(xdotool getwindowname "$window" 2>/dev/null)" = "$title" ]; then known="$known $window"; else header="$window"; fi
done
header_shown() { xdotool search --onlyvisible --pid "$station" 2>/dev/null | grep -qx "$header"; }
eval "$(xdotool getwindowgeometry --shell "$header" | sed 's/^/h/')"
header_box="${hWIDTH}x$hHEIGHT+$hX+$hY"
seen=0
header_drawn() {
  kill -STOP "$station"
  shot "header"
  kill -CONT "$station"
  seen="$(navy_in header "$header_box")"
  [ "$seen" -gt 50 ] && return 0
  header_shown || fail "the header went before it showed its title ($seen navy pixels)"
  return 1
}
wait_for header_drawn || fail "the header showed no title ($seen navy pixels)"
main="$(wait_window "$title")" || fail "no main window"
# The header lay over the middle of the main window.
middle="$(middle_of_main)"
[ "$(navy_in header "$middle")" -ge "$seen" ] || fail "the header is not over the middle of the main window"
wait_for eval '! header_shown' || fail "the header stayed up"
settle
header_left() { shot "after"; [ "$(navy_in after "$middle")" -eq 0 ]; }
wait_for header_left || fail "the header's title stayed over the main window"
echo "the header showed ($seen navy pixels) and went"

answer_window "$main" key F10
about="$(wait_window 'About QZ-QrnX \.\.\.')" || fail "F10 opened no About box"
settle
shot "about"
answer_window "$about" key Return
wait_gone 'About QZ-QrnX \.\.\.' || fail "Enter left the About box open"
settle
if [ -n "${WQ_SMOKE_KEEP:-}" ]; then
  cp "$work/header.png" "${WQ_SMOKE_KEEP%.png}-header.png"
  cp "$work/about.png" "$WQ_SMOKE_KEEP"
fi
end_station "$main"
echo "1 passed, 0 failed"

#!/usr/bin/env bash
# The Key In window on the sample board by real input: a digit typed over the
# board view opens it with that digit; OK locates the channels (the marked
# pads, Window 1's and Window 2's titles and the status text change). With
# "Real Time" clear, Enter collects lines in the list and the window stays;
# the list's Search finds a line. In the board window Down, Up and Space
# step through the list and locate each line. After a click on the tool
# bar's Zoom In a digit still opens it. Alt+X ends the station.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
source "$(dirname "$0")/smoke-lib.sh"

start_on_sample_board
[ "$(wait_colour '#00FFFF' 2000)" -gt 2000 ] || fail "the board was not drawn"

eval "$(xdotool getwindowgeometry --shell "$main")"
mx=$X my=$Y
# The status text panel, which a located query changes (as it does the
# board view and the titles of Window 1 and Window 2).
status_text() { count_in "$1" "245x16+$((mx + 432))+$((my + 723))" '#000000'; }
# Pixels of the blue list text (drawn smooth, so any strong blue counts).
blue_in() {
  convert "$work/$1.png" -crop "$2" +repage -format %c histogram:info:- |
    awk -F'[(),]' '{ n = $1; gsub(/[: ]/, "", n); if ($4 > 180 && $2 < 120 && $3 < 120) s += n } END { print s + 0 }'
}
# A digit over the board view, once the main window holds the keys: it takes
# them back by itself after the Key In window closes, and keeps them through
# a click on its tool bar, and nothing here focuses it (which would hide a
# fault of either).
open_key_in() {
  keys_back "$main" "the main window before $1"
  xdotool key "$1"
  keyin="$(wait_window 'Key In\.\.\.')" || fail "typing $1 over the board view opened no Key In window"
  settle
}

# The cursor rests over the board view, which takes the typed keys.
xdotool mousemove --sync $((mx + 400)) $((my + 400))
settle
shot board
titles board

# A digit opens the window with the digit in the entry; "+5" and Enter run 1+5.
open_key_in 1
answer_window "$keyin" type --delay 50 "+5"
xdotool key Return
wait_gone 'Key In\.\.\.' || fail "Enter left the Key In window open"
settle
shot located
titles located
[ "$(titles_differ board located)" -gt 50 ] || fail "the titles of Window 1 and Window 2 stayed"
[ "$(status_text located)" -gt "$(( $(status_text board) + 50 ))" ] || fail "no status text for the located points"
expect_marked_pad located

# "Real Time" clear: Enter collects the entry in the list and the window stays.
open_key_in 2
click_in "$keyin" 16 248   # "Real Time"
click_in "$keyin" 200 38   # back into the entry, after the 2
xdotool key End
xdotool type --delay 50 "+6"
xdotool key Return
xdotool type --delay 50 "3+4"
xdotool key Return
settle
xdotool search --onlyvisible --name '^Key In\.\.\.$' >/dev/null || fail "the Key In window closed with Real Time clear"
shot collected
eval "$(xdotool getwindowgeometry --shell "$keyin")"
list="270x170+$((X + 10))+$((Y + 58))"
lines="$(blue_in collected "$list")"
[ "$lines" -gt 60 ] || fail "no lines collected in the list ($lines blue pixels)"

# Search in the list's menu finds the second line and selects it.
click_in "$keyin" 40 68    # the first line
popup_in "$keyin" 60 68 || fail "a right click in the list opened no menu"
xdotool key Down Down Return
find="$(wait_window 'Find')" || fail "Search opened no find dialog"
answer_window "$find" type --delay 50 "3+4"
xdotool key Return
settle
xdotool key Escape
wait_gone 'Find' || fail "Esc left the find dialog open"
settle
shot found
selected="$(count_in found "$list" '#308CC6')"
[ "$selected" -gt 100 ] || fail "the find selected nothing ($selected highlight pixels)"
xdotool key Escape
wait_gone 'Key In\.\.\.' || fail "Esc left the Key In window open"
settle

# The list holds 1+5 (run with "Real Time", so kept too), 2+6 and 3+4, the
# caret on the found last line: in the board window Down wraps to 1+5, then
# Down, Down, Up and Space locate 2+6, 3+4, 2+6 and 3+4.
step=0
keys_back "$main" "the main window after the Key In window"
for key in Down Down Down Up space; do
  step=$((step + 1))
  xdotool key "$key"
  settle
  shot "step$step"
  titles "step$step"
done
[ "$(titles_differ located step1)" -lt 10 ] || fail "Down past the last line did not locate the first"
[ "$(titles_differ step1 step2)" -gt 50 ] || fail "Down did not locate the second line"
[ "$(titles_differ step2 step3)" -gt 50 ] && [ "$(titles_differ step1 step3)" -gt 50 ] ||
  fail "Down did not locate the third line"
[ "$(titles_differ step2 step4)" -lt 10 ] || fail "Up did not go back to the second line"
[ "$(titles_differ step3 step5)" -lt 10 ] || fail "Space did not step down to the third line"

# A click on the tool bar's Zoom In leaves the keys with the board window:
# with the pointer off the board, a digit still opens the Key In window.
click_in "$main" 150 42
settle
xdotool mousemove --sync $((mx + 600)) $((my + 730))
settle
open_key_in 7
answer_window "$keyin" key Escape
wait_gone 'Key In\.\.\.' || fail "Esc left the Key In window open"
settle

[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/located.png" "$WQ_SMOKE_KEEP"
echo "marked $marked pixels; $lines pixels of collected lines; $selected found"
end_station "$main"
echo "1 passed, 0 failed"

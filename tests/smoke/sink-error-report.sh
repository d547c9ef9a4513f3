#!/usr/bin/env bash
# A Sink tester's error report loaded into the Key In window by real input,
# on a copy of the sample board: Load, the type "Sink Error Data (*.dft)" and
# the report's name fill the list with the board marker and the channel
# pairs; a pair clicked in the list and run with OK is located (Window 1's
# and Window 2's titles change and a pad is marked), and Down in the board
# window locates the next pair. Alt+X ends the station.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
source "$(dirname "$0")/smoke-lib.sh"

bash "$seed" "$sample" >/dev/null || fail "the sample board could not be put into the data folder"
board="$WQZQRNX_DRIVES/c/WinQrnX.qzl/DEMO"
# The tester's header comes before the first board line; each channel on a line.
printf 'SINK FAULT REPORT\r\nSHORTS\r\n#### 1\r\n1\r\n5\r\n2\r\n6\r\n3\r\n4\r\n' >"$board/SINK.DFT"

start_station
main="$(wait_window "$title")" || fail "no main window"
open_sample_board "$main"
[ "$(wait_colour '#00FFFF' 2000)" -gt 2000 ] || fail "the board was not drawn"

eval "$(xdotool getwindowgeometry --shell "$main")"
mx=$X my=$Y
# The middle of each row of the list that holds blue text (a line of the
# list each), from the top of the crop.
text_rows() {
  convert "$work/$1.png" -crop "$2" +repage -fx '(b > 0.7 && r < 0.47 && g < 0.47) ? 1 : 0' \
    -scale 1x! -threshold 0 txt:- |
    awk -F'[,:]' 'NR > 1 { lit = ($0 !~ /#000000/); if (lit && !inrow) top = $2; if (!lit && inrow) print int((top + $2) / 2); inrow = lit }'
}

xdotool mousemove --sync $((mx + 400)) $((my + 400))
settle
shot board
titles board

# A digit over the board view opens the Key In window; Load asks for the report.
xdotool key 1
keyin="$(wait_window 'Key In\.\.\.')" || fail "typing 1 over the board view opened no Key In window"
settle
click_in "$keyin" 208 297   # Load
dialog="$(wait_window 'Open')" || fail "Load opened no file dialog"
settle
for _ in 1 2 3; do
  # The third type of the list: "Sink Error Data (*.dft)".
  answer_window "$dialog" key Tab Home Down Down
  xdotool key shift+Tab
  xdotool key ctrl+a
  xdotool type --delay 10 "SINK.DFT"
  settle
  xdotool key Return
  settle
  xdotool search --onlyvisible --name '^Open$' >/dev/null 2>&1 || break
done
wait_gone 'Open' || fail "the file dialog stayed open"
settle
shot loaded
eval "$(xdotool getwindowgeometry --shell "$keyin")"
list="270x170+$((X + 10))+$((Y + 58))"
[ "$(blue_in loaded "$list")" -gt 100 ] || fail "the report put nothing into the list"
mapfile -t rows < <(text_rows loaded "$list")
[ "${#rows[@]}" -eq 4 ] || fail "the list holds ${#rows[@]} lines, not the marker and three pairs"

# The second line, 1+5, clicked, and OK.
click_in "$keyin" 40 $((58 + ${rows[1]}))
click_in "$keyin" 158 330   # OK
wait_gone 'Key In\.\.\.' || fail "OK left the Key In window open"
settle
shot located
titles located
[ "$(titles_differ board located)" -gt 50 ] || fail "OK located nothing: the titles stayed"
expect_marked_pad located

# Down in the board window locates the next pair, 2+6.
xdotool mousemove --sync $((mx + 400)) $((my + 400))
xdotool key Down
settle
shot next
titles next
[ "$(titles_differ located next)" -gt 50 ] || fail "Down did not locate the next pair"

if [ -n "${WQ_SMOKE_KEEP:-}" ]; then
  cp "$work/loaded.png" "$WQ_SMOKE_KEEP"
  cp "$work/next.png" "${WQ_SMOKE_KEEP%.png}-next.png"
fi
echo "${#rows[@]} list lines; marked $marked pixels; the next pair located"
end_station "$main"
echo "1 passed, 0 failed"

#!/usr/bin/env bash
# File > Output on the sample board, by real input: this edition hides the
# item, so station_driver opens the board and runs the command. In the save
# dialog Tab reaches the file-type list, one Down picks "APS Data
# (*.TOP,*.BOT)", and a name typed without an extension writes the pair
# BOARD.TOP (the sample's 8 side-0 points) and BOARD.BOT (its 32 side-1
# points). The box that lists them is answered, and Alt+X ends the station
# with exit status 0.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
source "$(dirname "$0")/smoke-lib.sh"

bash "$seed" "$sample" >/dev/null || fail "the sample board could not be put into the data folder"
mkdir -p "$work/out"
start_driver 'C:\WinQrnX.qzl\DEMO' OutputFile
main="$(wait_window "$title")" || fail "no main window"
confirm_layers
dialog="$(wait_window 'Output\.\.\.')" || fail "no save dialog"
settle 1
import -window root "$work/dialog.png" 2>/dev/null

# Tab to the type list, Down to the second entry, back to the name.
xdotool windowfocus --sync "$dialog" 2>/dev/null
xdotool key Tab
xdotool key Down
settle 0.3
xdotool key shift+Tab
xdotool key ctrl+a
xdotool type --delay 10 "$work/out/BOARD"
sleep 0.5
for _ in 1 2 3; do
  xdotool search --onlyvisible --name '^Output\.\.\.$' >/dev/null 2>&1 || break
  xdotool key Return
  sleep 1
done
wait_gone 'Output\.\.\.' || fail "the save dialog stayed open"

box="$(wait_window 'WQzQrnX')" || fail "no box listing the files"
settle
import -window root "$work/report.png" 2>/dev/null
[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/report.png" "$WQ_SMOKE_KEEP"
xdotool search --onlyvisible --name '^Error Message$' >/dev/null 2>&1 && fail "an error box came"
xdotool windowfocus --sync "$box" 2>/dev/null
xdotool key Return
wait_gone 'WQzQrnX' || fail "the box stayed open"

top="$work/out/BOARD.TOP" bot="$work/out/BOARD.BOT"
[ -f "$top" ] && [ -f "$bot" ] || fail "the pair was not written: $(ls "$work/out")"
[ "$(head -c 8 "$top")" = "QZL760-A" ] || fail "BOARD.TOP has no model text"
# Each file: the header, the gap of its stamp, 38 bytes a point and 2 more.
top_size="$(stat -c %s "$top")" bot_size="$(stat -c %s "$bot")"
[ $((bot_size - top_size)) -eq $((38 * (32 - 8))) ] || fail "sizes $top_size and $bot_size do not hold 8 and 32 points"

end_station "$main"
echo "BOARD.TOP $top_size bytes, BOARD.BOT $bot_size bytes"
echo "1 passed, 0 failed"

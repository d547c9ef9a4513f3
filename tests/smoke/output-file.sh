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
settle
choose_output_file "$dialog" 1 "$work/out/BOARD"
answer_report_box

top="$work/out/BOARD.TOP" bot="$work/out/BOARD.BOT"
[ -f "$top" ] && [ -f "$bot" ] || fail "the pair was not written: $(ls "$work/out")"
[ "$(head -c 8 "$top")" = "QZL760-A" ] || fail "BOARD.TOP has no model text"
# Each file: the header, the gap of its stamp, 38 bytes a point and 2 more.
top_size="$(stat -c %s "$top")" bot_size="$(stat -c %s "$bot")"
[ $((bot_size - top_size)) -eq $((38 * (32 - 8))) ] || fail "sizes $top_size and $bot_size do not hold 8 and 32 points"

end_station "$main"
echo "BOARD.TOP $top_size bytes, BOARD.BOT $bot_size bytes"
echo "1 passed, 0 failed"

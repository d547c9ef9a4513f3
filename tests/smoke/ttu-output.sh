#!/usr/bin/env bash
# File > Output on the sample board, by real input: this edition hides the
# item, so station_driver opens the board and runs the command. In the save
# dialog Tab reaches the file-type list, Down five times picks "TTI QrnX
# Data (*.TTU)", and a name typed without an extension writes BOARD.TTU: the
# sample's nets with their test points and image lines. The box "TTU Repair
# Data Output Completed" with the path is answered, and Alt+X ends the
# station with exit status 0.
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

# Down five times in the type list: its sixth entry.
choose_output_file "$dialog" 5 "$work/out/BOARD"

box="$(wait_window '^Output OK$')" || fail "no box of the completed output: $(ls "$work/out")"
settle
shot report
[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/report.png" "$WQ_SMOKE_KEEP"
xdotool search --onlyvisible --name '^Error Message$' >/dev/null 2>&1 && fail "an error box came"
answer_window "$box" key Return
wait_gone '^Output OK$' || fail "the box stayed open"

ttu="$work/out/BOARD.TTU"
[ -f "$ttu" ] || fail "BOARD.TTU was not written: $(ls "$work/out")"
[ "$(head -c 8 "$ttu")" = "H,DATUM=" ] || fail "BOARD.TTU does not start with its datum"
[ "$(sed -n 2p "$ttu")" = $'H,FLIP_X\r' ] || fail "the second line is not H,FLIP_X with CR LF"
# The sample's points are written with their channels (key-in mode 0), K from 1.
grep -q $'^[BT],X-\\?[0-9]*,Y-\\?[0-9]*,Z-\\?[0-9]*,1,[SP],X[0-9]*' "$ttu" || fail "no point line of the first net"
lines="$(wc -l < "$ttu")" point_lines="$(grep -c ",Z" "$ttu")"
[ "$point_lines" -ge 2 ] || fail "fewer than two point lines"

end_station "$main"
echo "BOARD.TTU $lines lines, $point_lines point lines"
echo "1 passed, 0 failed"

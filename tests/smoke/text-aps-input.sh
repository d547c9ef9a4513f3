#!/usr/bin/env bash
# ATG point files of both sides through the Input command on the sample
# board, by real input: this edition hides every entry of the command, so
# station_driver opens the board and runs the APS input. In the input dialog
# Tab reaches the format list, two Downs pick "ATG Data (*.ZUO,*.REF)" (the
# third format), and the names of two ZUO files are typed in, the top side's
# first: six points in hundredths of a millimetre in the first, three in the
# second. The board shows the first file's six points (fuchsia); Tab turns
# to the other side, which shows the second file's three; Shift+Tab comes
# back. Alt+X ends the station with exit status 0.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
source "$(dirname "$0")/smoke-lib.sh"

bash "$seed" "$sample" >/dev/null || fail "the sample board could not be put into the data folder"
board="$WQZQRNX_DRIVES/c/WinQrnX.qzl/DEMO"
# Mils 300, 700 and 1100 across, 300 and 1200 up; 1500 and 1700 across on the other side.
printf 'ATG TR2000 ADAPTER\r\nNr   zeile   x     y\r\n-----zeile-------\r\n' >"$board/TOP.ZUO"
printf '1 1 762 762 1\r\n2 1 1778 762 2\r\n3 1 2794 762 3\r\n' >>"$board/TOP.ZUO"
printf '1 2 762 3048 4\r\n2 2 1778 3048 5\r\n3 2 2794 3048 6\r\n0 0 0 0 0\r\n' >>"$board/TOP.ZUO"
printf 'ATG TR2000 ADAPTER\nzeile\n1 3 3810 762 7\n2 3 4318 1905 8\n3 3 3810 3048 9\n' >"$board/BOT.ZUO"

start_driver 'C:\WinQrnX.qzl\DEMO' InputAps
main="$(wait_window "$title")" || fail "no main window"
confirm_layers
dialog="$(wait_window 'Load APS Data')" || fail "no input dialog"
settle

# Both names, quoted, in the order the sides take them.
choose_input_files "$dialog" 2 '"TOP.ZUO" "BOT.ZUO"'

wait_colour '#FF00FF' 100 >/dev/null
settle
shot top
top="$(board_points top)"
[ "$top" -eq 6 ] || fail "the top side shows $top points, not the first file's 6"

answer_window "$main" key Tab
settle
shot bottom
bottom="$(board_points bottom)"
[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/bottom.png" "$WQ_SMOKE_KEEP"
[ "$bottom" -eq 3 ] || fail "the other side shows $bottom points, not the second file's 3"

xdotool key shift+Tab
settle
shot back
back="$(board_points back)"
[ "$back" -eq 6 ] || fail "back on the top side $back points show, not 6"

# Nine records, the first six on side 0 and the last three on side 1.
aps="$board/ApsW.QRN"
[ "$(stat -c %s "$aps")" -eq "$(point_file_size 9)" ] || fail "the board's APS file does not hold the 9 points"
sides="$(record_sides 9)"
[ "$sides" = "0 0 0 0 0 0 1 1 1 " ] || fail "the points' sides are $sides"

end_station "$main"
echo "6 points on the top side, 3 on the other"
echo "1 passed, 0 failed"

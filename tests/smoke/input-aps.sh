#!/usr/bin/env bash
# The Input command on the sample board, by real input: this edition hides
# every entry of it, so station_driver opens the board and runs the APS
# input. In the input dialog Tab reaches the format list, fourteen Downs pick
# "QZ-QRN APS Data (*.QRN)" (the fifteenth format), and the name of a copy of
# the board's APS file moved 2000 mils off the board is typed in. The file is
# loaded, moved back onto the board and saved over the board's APS file, and
# its points (fuchsia) are drawn on the board; Alt+X ends the station with
# exit status 0.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
mover="$4"
source "$(dirname "$0")/smoke-lib.sh"

bash "$seed" "$sample" >/dev/null || fail "the sample board could not be put into the data folder"
board="$WQZQRNX_DRIVES/c/WinQrnX.qzl/DEMO"
far="$board/FAR.QRN"
"$mover" "$board/ApsW.QRN" "$far" 2000 2000 || fail "the moved APS file could not be written"

start_driver 'C:\WinQrnX.qzl\DEMO' InputAps
main="$(wait_window "$title")" || fail "no main window"
confirm_layers
dialog="$(wait_window 'Load APS Data')" || fail "no input dialog"
settle
shot dialog
[ "$(count_colour "$work/dialog.png" '#FF00FF')" -eq 0 ] || fail "APS points are drawn before the import"

choose_input_files "$dialog" 14 FAR.QRN

shown="$(wait_colour '#FF00FF' 500)"
convert "$work/screen.png" -crop "$board_picture" +repage "$work/board.png"
on_board="$(count_colour "$work/board.png" '#FF00FF')"
[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/screen.png" "$WQ_SMOKE_KEEP"
[ "$on_board" -gt 500 ] || fail "the imported points are not on the board ($on_board of $shown fuchsia pixels)"
[ "$(stat -c %s "$board/ApsW.QRN")" -eq "$(stat -c %s "$far")" ] || fail "the board's APS file is not the imported one"
cmp -s "$board/ApsW.QRN" "$far" && fail "the imported points were not moved back and saved"

end_station "$main"
echo "$on_board fuchsia pixels on the board"
echo "1 passed, 0 failed"

#!/usr/bin/env bash
# A PROBOT point list through the Input command on the sample board, by real
# input: this edition hides every entry of the command, so station_driver
# opens the board and runs the APS input. In the input dialog Tab reaches the
# format list, sixteen Downs pick "PROBOT Data (*.HLS)" (the seventeenth
# format), and "board.hls" is typed in: its lower-case spelling makes the
# reader take "board.net" and "board.sde". The unit dialog (titled "Load APS
# Data" too) shows the file's lines; a click on Metric unchecks Imperial, and
# OK puts the points on the board: six on the top side (one of them given
# with a negative Y, which counts without its minus), three on the other (one
# shared with the top side by side code 3). Alt+X ends the station with exit
# status 0.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
source "$(dirname "$0")/smoke-lib.sh"

bash "$seed" "$sample" >/dev/null || fail "the sample board could not be put into the data folder"
board="$WQZQRNX_DRIVES/c/WinQrnX.qzl/DEMO"
# Ten-thousandths of a millimetre: 76200 is 300 mils, 127000 500, 177800 700,
# 203200 800, 279400 1100 and 381000 1500.
printf 'PROBOT HLS\r\nSMOKE BOARD\r\n8 0 0\r\n' >"$board/board.hls"
printf '76200 127000\r\n177800 -127000\r\n279400 127000\r\n' >>"$board/board.hls"
printf '76200 279400\r\n177800 279400\r\n279400 279400\r\n381000 203200\r\n381000 279400\r\n' >>"$board/board.hls"
printf '1 8\r\n0 1 2 3 4 5 6 7\r\nN1 2 0\r\nN2 2 3\r\nN3 1 6\r\n' >"$board/board.net"
printf '1 1 1 1 1 3 2 2\r\n' >"$board/board.sde"

start_driver 'C:\WinQrnX.qzl\DEMO' InputAps
main="$(wait_window "$title")" || fail "no main window"
confirm_layers
dialog="$(wait_window 'Load APS Data')" || fail "no input dialog"
settle

type_input_names "$dialog" 16 board.hls
# Enter until the file dialog is gone (an Enter may only take the completer's
# name); the unit dialog then comes up under the same title. Enter goes only
# while no unit dialog is up: it would take the unit dialog's OK.
unit_dialog() { xdotool search --onlyvisible --name '^Load APS Data$' 2>/dev/null | grep -vx "$dialog" | head -n 1; }
unit=""
for _ in $(seq 1 5); do
  unit="$(unit_dialog)"
  [ -n "$unit" ] && break
  xdotool key Return
  unit_shown() { unit="$(unit_dialog)"; [ -n "$unit" ]; }
  within 2 unit_shown && break
done
[ -n "$unit" ] || fail "no unit dialog after the file was chosen"
settle
shot unit
# The file's lines in navy, its path in maroon, both drawn smooth: any dark
# blue and any dark red count. Only the dialog counts: the main window has
# navy titles.
eval "$(xdotool getwindowgeometry --shell "$unit")"
convert "$work/unit.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$work/unit-only.png"
navy="$(convert "$work/unit-only.png" -format %c histogram:info:- |
  awk -F'[(),]' '{ n = $1; gsub(/[: ]/, "", n); if ($4 > 90 && $2 < 70 && $3 < 70) s += n } END { print s + 0 }')"
maroon="$(convert "$work/unit-only.png" -format %c histogram:info:- |
  awk -F'[(),]' '{ n = $1; gsub(/[: ]/, "", n); if ($2 > 90 && $3 < 70 && $4 < 70) s += n } END { print s + 0 }')"
[ "$navy" -gt 100 ] || fail "the unit dialog does not show the HLS file ($navy navy pixels)"
[ "$maroon" -gt 50 ] || fail "the unit dialog does not show the file's path ($maroon maroon pixels)"

# Metric in the unit panel, then OK.
click_in "$unit" 185 314
settle
keep metric
click_in "$unit" 207 350
wait_gone 'Load APS Data' || fail "the unit dialog stayed open"

wait_colour '#FF00FF' 100 >/dev/null
settle
shot top
[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/top.png" "$WQ_SMOKE_KEEP"
top="$(board_points top)"
[ "$top" -eq 6 ] || fail "the top side shows $top points, not 6"

answer_window "$main" key Tab
settle
shot bottom
bottom="$(board_points bottom)"
[ "$bottom" -eq 3 ] || fail "the other side shows $bottom points, not 3"

# Nine records in metric: the first at 300, 500 mils, the second's Y 500
# without its minus; the two records of line 5 share its channel.
aps="$board/ApsW.QRN"
[ "$(stat -c %s "$aps")" -eq "$(point_file_size 9)" ] || fail "the board's APS file does not hold the 9 records"
[ "$(printf '%.0f' "$(aps_field 0 8)")" = 300 ] || fail "the first point's X is $(aps_field 0 8), not 300 mils"
[ "$(printf '%.0f' "$(aps_field 1 12)")" = 500 ] || fail "the second point's Y is $(aps_field 1 12), not 500 mils"
sides="$(record_sides 9)"
[ "$sides" = "0 0 0 0 0 0 1 1 1 " ] || fail "the records' sides are $sides"

end_station "$main"
echo "6 points on the top side, 3 on the other, in metric"
echo "1 passed, 0 failed"

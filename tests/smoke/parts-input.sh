#!/usr/bin/env bash
# The parts input on a copy of the sample board without its parts, by real
# input: this edition hides the Input button, so station_driver opens the
# board and runs the parts input. The work window's file dialog gets the
# IPC-D-356 entry (Tab to the type list, one Down) and the sample export's
# path; Data Trans fills the grid, Save QRN with Yes and OK writes the parts
# point file and RdCad returns 1. Then the station opens the board by F3 and
# F6 draws the new part points (yellow) on their pads.
set -uo pipefail
driver="$1"
station_program="$2"
sample="$3"
seed="$4"
ipc="$5"
program="$driver"
source "$(dirname "$0")/smoke-lib.sh"

bash "$seed" "$sample" >/dev/null || fail "the sample board could not be put into the data folder"
board="$WQZQRNX_DRIVES/c/WinQrnX.qzl/DEMO"
rm -f "$board/PartsW.QRN"
cp "$ipc" "$board/DEMO.IPC" || fail "the sample export could not be copied"

start_driver 'C:\WinQrnX.qzl\DEMO' InputParts
main="$(wait_window "$title")" || fail "no main window"
confirm_layers
dialog="$(wait_window 'Load Parts data')" || fail "no file dialog in the work window"
settle
choose_cad_export "$dialog" 1 "$board/DEMO.IPC" || fail "the sample export was not chosen as an IPC-D-356 file"
convert_in_work_window
[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/converted.png" "${WQ_SMOKE_KEEP%.png}-grid.png"
[ -n "$edge" ] && [ "$edge" -gt $((WIDTH / 2)) ] || fail "the grid did not widen after Data Trans (edge '$edge')"
save_work_grid
wait_gone 'Load Parts data - .*' || fail "the work window stayed open"
settle
end_station "$main"
pins="$(grep -c '^3' "$ipc")"
[ "$(stat -c %s "$board/PartsW.QRN")" -eq "$(point_file_size "$pins")" ] ||
  fail "the parts point file does not hold the $pins pins: $(stat -c %s "$board/PartsW.QRN" 2>&1)"

program="$station_program"
start_station
main="$(wait_window "$title")" || fail "no main window"
open_sample_board "$main"
settle
shot before
before="$(count_colour "$work/before.png" '#FFFF00')"
# Show Part Data comes back from the settings the first run stored: when the
# points are already drawn, F6 first hides them.
if [ "$before" -gt 500 ]; then
  answer_window "$main" key F6
  for _ in $(seq 1 60); do
    settle
    shot before
    before="$(count_colour "$work/before.png" '#FFFF00')"
    [ "$before" -le 500 ] && break
  done
fi
answer_window "$main" key F6
shown="$(wait_colour '#FFFF00' $((before + 500)))"
[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/screen.png" "$WQ_SMOKE_KEEP"
[ "$shown" -gt $((before + 500)) ] || fail "F6 drew no part points ($before yellow pixels before, $shown after)"
end_station "$main"
echo "$((shown - before)) yellow pixels of part points"
echo "1 passed, 0 failed"

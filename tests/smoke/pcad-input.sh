#!/usr/bin/env bash
# A P-CAD export read into the work grid by real input: rdcad_driver calls
# RdCad for a copy of the sample board as the station will; the file dialog
# gets the "P-CAD (*.PDF)" entry (Tab to the type list, two Downs) and the
# hand-made board's path; Data Trans asks whether to load the PADVIA points,
# and No leaves them out; Save QRN with Yes and OK writes the parts point
# file without them, and RdCad returns 1.
set -uo pipefail
program="$1"
sample="$2"
pcad="$3"
source "$(dirname "$0")/smoke-lib.sh"

board="$WQZQRNX_DRIVES/c/WinQrnX.qzl/DEMO"
mkdir -p "$(dirname "$board")" && cp -R "$sample" "$board" || fail "the sample board could not be copied"
rm -f "$board/PartsW.QRN"
cp "$pcad" "$board/BOARD.PDF" || fail "the P-CAD file could not be copied"
"$program" 'C:\WinQrnX.qzl\DEMO' >"$work/station.log" 2>&1 &
station=$!

dialog="$(wait_window 'Load Parts data')" || fail "no file dialog in the work window"
settle
choose_cad_export "$dialog" 2 "$board/BOARD.PDF" || fail "the P-CAD file was not chosen"
settle
eval "$(xdotool getwindowgeometry --shell "$window")"
shot chosen
edge="$(splitter_at "$work/chosen.png")"
[ -n "$edge" ] || fail "no splitter in the work window"

click_work_button "$edge" 1 0   # Data Trans
question="$(wait_window 'Question \.\.\.')" || fail "Data Trans asked nothing about the PADVIA points"
settle
keep question
answer_window "$question" key alt+n                 # No
wait_gone 'Question \.\.\.' || fail "the PADVIA question stayed open"

for _ in $(seq 1 40); do
  settle
  eval "$(xdotool getwindowgeometry --shell "$window")"
  shot converted
  edge="$(splitter_at "$work/converted.png")"
  [ -n "$edge" ] && [ "$edge" -gt $((WIDTH / 2)) ] && break
done
[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/converted.png" "$WQ_SMOKE_KEEP"
[ -n "$edge" ] && [ "$edge" -gt $((WIDTH / 2)) ] || fail "the grid did not widen after Data Trans (edge '$edge')"
xdotool search --onlyvisible --name '^Question \.\.\.$' >/dev/null 2>&1 && fail "the PADVIA question came again"

save_work_grid
wait_exit "the work window stayed open after the save"
grep -q '^RdCad returned 1$' "$work/station.log" || fail "RdCad did not return 1: $(cat "$work/station.log")"

# The board's 30 pins less the three PADVIA pins that No left out.
pins=27
[ "$(stat -c %s "$board/PartsW.QRN")" -eq "$(point_file_size "$pins")" ] ||
  fail "the parts point file does not hold $pins pins: $(stat -c %s "$board/PartsW.QRN" 2>&1)"
grep -q 'PADVIA' "$board/PartsW.QRN" && fail "a PADVIA pin reached the parts point file"
grep -q 'TP3\.1' "$board/PartsW.QRN" || fail "the test pads' other pins are missing"
echo "$pins pins in the parts point file, no PADVIA pin"
echo "1 passed, 0 failed"

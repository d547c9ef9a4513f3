#!/usr/bin/env bash
# File > Output's QZ-710 grid file entry on the sample board, by real input:
# this edition hides the item, so station_driver opens the board and runs
# the command. In the save dialog Tab reaches the file-type list, nine Downs
# pick "QZ-710 Data V3(*.GRD)(Grid Point)", and a name typed without an
# extension brings the adaptor grid space box with its offer (1 on the
# sample, whose grid positions are its board positions); OK writes
# BOARD.GRD (the sample's 8 side-0 points) and BOARDT.GRD (its 32 side-1
# points), and the box that lists them is answered. Alt+X ends the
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
choose_output_file "$dialog" 9 "$work/out/BOARD"

ask="$(wait_window 'Output QZ-710 Data V3 \(\*\.GRD\) \.\.\.')" || fail "no grid space box"
settle
keep grid-space
answer_window "$ask" key Return
wait_gone 'Output QZ-710 Data V3.*' || fail "the grid space box stayed open"

answer_report_box

first="$work/out/BOARD.GRD" second="$work/out/BOARDT.GRD"
[ -f "$first" ] && [ -f "$second" ] || fail "the pair was not written: $(ls "$work/out")"
[ "$(head -c 22 "$first")" = "Corvanetec_Win2004MAP2" ] || fail "BOARD.GRD has no signature"
# Each file: the 2432-byte header and 128 bytes a point.
first_size="$(stat -c %s "$first")" second_size="$(stat -c %s "$second")"
[ "$first_size" -eq $((2432 + 128 * 8)) ] || fail "BOARD.GRD has $first_size bytes, not 8 points"
[ "$second_size" -eq $((2432 + 128 * 32)) ] || fail "BOARDT.GRD has $second_size bytes, not 32 points"
# The record count at byte 34.
[ "$(od -An -tu2 -j34 -N2 "$second" | tr -d ' ')" = 32 ] || fail "BOARDT.GRD does not count its 32 records"
# The sample's grid positions are its board positions, so the offer taken is
# 1: each record's position is its truncated grid position.
for r in 0 7; do
  at=$((2432 + 128 * r))
  position="$(od -An -td4 -j$((at + 12)) -N4 "$first" | tr -d ' ')"
  grid="$(od -An -td2 -j$((at + 54)) -N2 "$first" | tr -d ' ')"
  [ "$position" = "$grid" ] || fail "record $r of BOARD.GRD lies at $position, not at its grid position $grid"
done

end_station "$main"
echo "BOARD.GRD $first_size bytes, BOARDT.GRD $second_size bytes"
echo "1 passed, 0 failed"

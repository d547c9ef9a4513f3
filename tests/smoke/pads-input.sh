#!/usr/bin/env bash
# A PADS-PERFORM design into the work window by real input: rdcad_driver
# calls the library for a copy of the sample board in the mode that keeps
# the temporary files; the file dialog shown at start gets the PADS entry
# (Tab to the type list, three Downs) and the design's path; Data Trans
# fills the grid; Save QRN with Yes and OK writes the parts point file and
# RdCad returns 1. The grid as saved ("$TmpEdt$.tmp", in mils) must hold
# the design's six pins once each, with their part types as contents and
# the mirrored parts on layer 1.
set -uo pipefail
program="$(realpath "$1")"
sample="$2"
design="$3"
source "$(dirname "$0")/smoke-lib.sh"

board="$WQZQRNX_DRIVES/c/WinQrnX.qzl/DEMO"
workdir="$WQZQRNX_DRIVES/c/CADWORK"
mkdir -p "$(dirname "$board")" "$workdir" && cp -R "$sample" "$board" || fail "the sample board could not be copied"
rm -f "$board/PartsW.QRN"
cp "$design" "$board/PERFORM.ASC" || fail "the design could not be copied"

(cd "$workdir" && exec "$program" 'C:\WinQrnX.qzl\DEMO' English_Debug) >"$work/station.log" 2>&1 &
station=$!
dialog="$(wait_window 'Load Parts data')" || fail "no file dialog when the window is shown"
settle
choose_cad_export "$dialog" 3 "$board/PERFORM.ASC" || fail "the design was not chosen"
convert_in_work_window
[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/converted.png" "$WQ_SMOKE_KEEP"
[ -n "$edge" ] && [ "$edge" -gt $((WIDTH / 2)) ] || fail "the grid did not widen after Data Trans (edge '$edge')"
save_work_grid
wait_exit "the work window stayed open after the save"
grep -q '^RdCad returned 1$' "$work/station.log" || fail "RdCad did not return 1: $(cat "$work/station.log")"

saved="$workdir/\$TmpEdt\$.tmp"
[ -f "$saved" ] || fail "the grid as saved was not kept in the debug mode"
pins="$(awk '{ printf "%s %s %s;", $7, $8, $6 }' "$saved")"
expected="U1.1 SOIC8 1;U12.1 DIP14 0;U1.8 SOIC8 1;R1.1 RES0805 0;U12.14 DIP14 0;C1.2 CAP0603 1;"
[ "$pins" = "$expected" ] || fail "the grid held '$pins', not '$expected'"
[ "$(stat -c %s "$board/PartsW.QRN")" -eq "$(point_file_size 6)" ] ||
  fail "the parts point file does not hold the six pins: $(stat -c %s "$board/PartsW.QRN" 2>&1)"
echo "grid: $pins"
echo "1 passed, 0 failed"

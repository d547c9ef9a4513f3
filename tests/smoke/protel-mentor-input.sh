#!/usr/bin/env bash
# A PROTEL board and a MENTOR neutral file into the work window by real
# input, one library call each: rdcad_driver calls the library for a copy of
# the sample board in the mode that keeps the temporary files; the file
# dialog shown at start gets the entry ("PROTEL (*.PCB)": Tab to the type
# list, four Downs; then "MEMTOR GRA (*.FIL)", five Downs) and the file's
# path; Data Trans fills the grid; Save QRN with Yes and OK writes the parts
# point file and RdCad returns 1. The grid as saved ("$TmpEdt$.tmp", in
# mils) must hold each file's pins with their contents and layers.
set -uo pipefail
program="$(realpath "$1")"
sample="$2"
protel="$3"
mentor="$4"
source "$(dirname "$0")/smoke-lib.sh"

board="$WQZQRNX_DRIVES/c/WinQrnX.qzl/DEMO"
workdir="$WQZQRNX_DRIVES/c/CADWORK"
mkdir -p "$(dirname "$board")" "$workdir" && cp -R "$sample" "$board" || fail "the sample board could not be copied"
cp "$protel" "$board/BOARD.PCB" && cp "$mentor" "$board/BOARD.FIL" || fail "the files could not be copied"

# One library call: the file of the entry converted and saved; the grid as
# saved must hold the pins given ("name contents layer;" each), and the parts
# point file as many records.
convert_and_save() {
  local downs="$1" file="$2" expected="$3" pins saved="$workdir/\$TmpEdt\$.tmp"
  rm -f "$board/PartsW.QRN" "$saved"
  (cd "$workdir" && exec "$program" 'C:\WinQrnX.qzl\DEMO' English_Debug) >"$work/station.log" 2>&1 &
  station=$!
  dialog="$(wait_window 'Load Parts data')" || fail "no file dialog when the window is shown"
  settle
  choose_cad_export "$dialog" "$downs" "$board/$file" || fail "$file was not chosen"
  convert_in_work_window
  [ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/converted.png" "${WQ_SMOKE_KEEP%.png}-$file.png"
  [ -n "$edge" ] && [ "$edge" -gt $((WIDTH / 2)) ] || fail "the grid did not widen after Data Trans of $file"
  save_work_grid
  wait_exit "the work window stayed open after the save of $file"
  grep -q '^RdCad returned 1$' "$work/station.log" || fail "RdCad did not return 1: $(cat "$work/station.log")"
  [ -f "$saved" ] || fail "the grid as saved was not kept in the debug mode"
  pins="$(awk '{ printf "%s %s %s;", $7, $8, $6 }' "$saved")"
  [ "$pins" = "$expected" ] || fail "the grid of $file held '$pins', not '$expected'"
  local count
  count="$(echo -n "$expected" | tr -cd ';' | wc -c)"
  [ "$(stat -c %s "$board/PartsW.QRN")" -eq $((352 + count * 152)) ] ||
    fail "the parts point file of $file does not hold its $count pins"
  echo "$file: $pins"
}

convert_and_save 4 BOARD.PCB "U1.1 QUAD_NAND 0;U1.2 QUAD_NAND 0;U2.3 10K 0;U2 10K 0;R1.1 4K7 0;"
convert_and_save 5 BOARD.FIL \
  "U1-1 CLK 0;U2-3 CLK 1;VIA CLK 0;J1-2 GND 1;VIA GND 1;VIA GND 0;R1-2 GND 1;U3-1 ==== 0;U3-3 ==== 1;"
echo "1 passed, 0 failed"

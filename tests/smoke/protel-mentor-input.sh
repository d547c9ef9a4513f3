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
# saved must hold the pins given ("name contents layer;" each).
convert_and_save() {
  local downs="$1" file="$2" expected="$3"
  start_rdcad_call
  choose_cad_export "$dialog" "$downs" "$board/$file" || fail "$file was not chosen"
  convert_save_and_check "$file" "$expected"
}

convert_and_save 4 BOARD.PCB "U1.1 QUAD_NAND 0;U1.2 QUAD_NAND 0;U2.3 10K 0;U2 10K 0;R1.1 4K7 0;"
convert_and_save 5 BOARD.FIL \
  "U1-1 CLK 0;U2-3 CLK 1;VIA CLK 0;J1-2 GND 1;VIA GND 1;VIA GND 0;R1-2 GND 1;U3-1 ==== 0;U3-3 ==== 1;"
echo "1 passed, 0 failed"

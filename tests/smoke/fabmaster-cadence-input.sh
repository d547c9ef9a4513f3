#!/usr/bin/env bash
# A FABMASTER part list and a CADENCE export into the work window by real
# input, one library call each: rdcad_driver calls the library for a copy of
# the sample board in the mode that keeps the temporary files. The file
# dialog shown at start gets the entry ("FABMASTER (*.ASC)": Tab to the type
# list, seven Downs) and the file's path; on the next call "CADENCE
# (*.ICT)", eight Downs from the top of the list, and the export's path. Data Trans fills the grid (the FABMASTER file has no nail
# list, so its part list is read); Save QRN with Yes and OK writes the parts
# point file and RdCad returns 1. The grid as saved ("$TmpEdt$.tmp", in
# mils) must hold each file's points with their contents and layers.
set -uo pipefail
program="$(realpath "$1")"
sample="$2"
fixtures="$3"
source "$(dirname "$0")/smoke-lib.sh"

board="$WQZQRNX_DRIVES/c/WinQrnX.qzl/DEMO"
workdir="$WQZQRNX_DRIVES/c/CADWORK"
mkdir -p "$(dirname "$board")" "$workdir" && cp -R "$sample" "$board" || fail "the sample board could not be copied"
cp "$fixtures/fabmaster-parts.asc" "$board/BOARD.ASC" && cp "$fixtures/cadence-inch.ict" "$board/BOARD.ICT" ||
  fail "the files could not be copied"

# One library call: the file of the entry converted and saved; the grid as
# saved must hold the points given ("name contents layer;" each).
convert_and_save() {
  local downs="$1" file="$2" expected="$3"
  start_rdcad_call
  choose_cad_export "$dialog" "$downs" "$board/$file" || fail "$file was not chosen"
  convert_save_and_check "$file" "$expected"
}

convert_and_save 7 BOARD.ASC \
  "U1 74HC_00 0;C12 CAP 1;R1 ==== 0;J1 CONN_40_PIN_|_HDR 0;TP7 ==== 0;X1 ==== 0;\
R2ABCDEFGHIJKLMNOPQRSTUVWXYZ01 RES_ABCDEFGHIJKLMNOPQRSTUVWXYZ 0;"
convert_and_save 8 BOARD.ICT \
  "U1.7 74HC00 0;U1.14 74HC00 0;TP1 ==== 1;R1.1 10K_5% 1;C1.2 C0603 0;TP3 ==== 1;J1 HDR 0;\
J2.1 CONNECTOR_WITH_A_LO 1;U2.3 NE555 0;U3.1 V 0;U3.2 V 0;U3.3 V 0;TP5.1 PAD40 0;"
echo "1 passed, 0 failed"

#!/usr/bin/env bash
# A ZUKEN pair and an ALLEGRO pin report into the work window by real
# input, one library call each: rdcad_driver calls the library for a copy of
# the sample board in the mode that keeps the temporary files. The file
# dialog shown at start gets the entry ("ZUKEN (*.TKY,*.PRT)": Tab to the
# type list, six Downs) and the part file's path, and the second dialog
# "Load Parts data (2)" the pin list's; on the next call "ALLEGRO Data
# (*.RPT)", nine Downs from the top of the list, and the report's path. Data Trans fills the grid; Save QRN with Yes and OK writes
# the parts point file and RdCad returns 1. The grid as saved ("$TmpEdt$.tmp",
# in mils) must hold each file's pins with their contents and layers.
set -uo pipefail
program="$(realpath "$1")"
sample="$2"
fixtures="$3"
source "$(dirname "$0")/smoke-lib.sh"

board="$WQZQRNX_DRIVES/c/WinQrnX.qzl/DEMO"
workdir="$WQZQRNX_DRIVES/c/CADWORK"
mkdir -p "$(dirname "$board")" "$workdir" && cp -R "$sample" "$board" || fail "the sample board could not be copied"
cp "$fixtures/zuken.prt" "$board/BOARD.PRT" && cp "$fixtures/zuken.tky" "$board/BOARD.TKY" &&
  cp "$fixtures/allegro-blank.rpt" "$board/BOARD.RPT" || fail "the files could not be copied"

# The pin list in the second dialog; sets window to the work window, whose
# title then names both files.
choose_second_file() {
  local first="$1" second="$2" dialog
  dialog="$(wait_window 'Load Parts data \(2\)')" || fail "no second dialog for the other file of the pair"
  settle
  [ -n "${WQ_SMOKE_KEEP:-}" ] && "$screen_shot" "${WQ_SMOKE_KEEP%.png}-second-dialog.png" 2>/dev/null
  answer_window "$dialog" key alt+n ctrl+a
  xdotool type --delay 10 "$board/$second"
  settle
  xdotool key Return
  window="$(wait_window "Load Parts data - \\[ .* \\] - \\[ $first    $second \\]")" ||
    fail "the work window does not name $first and $second"
}

# One library call: the file of the entry (and the second file of a pair)
# converted and saved; the grid as saved must hold the pins given ("name
# contents layer;" each).
convert_and_save() {
  local downs="$1" file="$2" second="$3" expected="$4"
  start_rdcad_call
  if [ -n "$second" ]; then
    # The first dialog closes into the second one, not into the work window.
    choose_cad_export "$dialog" "$downs" "$board/$file"
    choose_second_file "$file" "$second"
  else
    choose_cad_export "$dialog" "$downs" "$board/$file" || fail "$file was not chosen"
  fi
  convert_save_and_check "$file" "$expected"
}

convert_and_save 6 BOARD.PRT BOARD.TKY \
  "U1-1 74HC00 0;U1-2 74HC00 0;U1-14 74HC00 0;R10-1 RES_0603 1;R10-2 RES_0603 1;R1-1 RES_0805 0;\
R1-2 RES_0805 0;C5-1 CAP_1206 1;C5-2 CAP_1206 1;U2-3 SOIC8 0;J1-1 ==== 0;X9-1 ==== 0;\
CONN_BOARD_EDGE_J1 EDGE40 1;"
convert_and_save 9 BOARD.RPT "" \
  "U1-12 74HC00 0;U1-1 74HC00 0;R1-1 10K_1% 1;R1-2 10K_1% 1;J1-2 HEADER 0;"
echo "1 passed, 0 failed"

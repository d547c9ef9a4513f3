#!/usr/bin/env bash
# File > Open(External)... in the real station by real input, over the open
# sample board: the converter library's window comes with its file dialog,
# and Escape there leaves the board as it was. Then the hand-made Fabmaster
# set JOB1 goes through end to end: its type picked by keys, its Pins.asc
# typed, the finish box and the layer dialog confirmed; the job's board
# opens, and the set's board text "JOB1.brd" lies beside it. Alt+X ends the
# station.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
asc_sets="$4"
source "$(dirname "$0")/smoke-lib.sh"
source "$(dirname "$0")/converter-smoke-lib.sh"

bash "$seed" "$sample" >/dev/null || fail "the sample board could not be put into the data folder"
mkdir -p "$work/drives/c/DATA" "$work/drives/c/MERVEL/PCB"
cp -r "$asc_sets/JOB1" "$work/drives/c/DATA/JOB1"

picture="$board_picture"
# File (the board window's, merged into the bar), then its third item,
# Open(External)..., by the pointer; the converter's window and its file
# dialog come.
open_external() {
  open_menu "$main" alt+f || fail "Alt+F opened no File menu"
  xdotool mousemove 85 72
  settle
  xdotool click 1
  wait_window 'External  Image Import' >/dev/null || fail "File > Open(External)... showed no import window"
  dialog="$(wait_window 'Read File')" || fail "the import window asked for no file"
  settle
}

start_station
main="$(wait_window "$title")" || fail "no main window"
open_sample_board "$main"
settle
shot sample

open_external
keep external
answer_window "$dialog" key Escape
wait_gone 'External  Image Import' || fail "the import window stayed after Escape"
settle
xdotool search --onlyvisible --name 'Select Layer\.\.\.' >/dev/null 2>&1 && fail "a cancelled import opened a board"
shot cancelled
changed="$(differ_in sample cancelled "$picture")"
[ "$changed" -lt 100 ] || fail "the board's picture changed after Escape ($changed pixels)"

open_external
# "F" picks "Fabmaster Parts Data".
read_file_by_keys "$dialog" F "$work/drives/c/DATA/JOB1/Pins.asc" 'Fabmaster Parts Data To Qrn'
settle
answer_window "$box" key Return
confirm_layers
settle
# Every layer drawn (F11), lines on (F4).
answer_window "$main" key F11
settle
xdotool key F4
settle
shot job
[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/job.png" "$WQ_SMOKE_KEEP"
# The converted part frames: the top one in aqua, the bottom one in purple.
frames_top="$(count_in job "$picture" '#00FFFF')"
frames_bottom="$(count_in job "$picture" '#800080')"
[ "$frames_top" -gt 100 ] && [ "$frames_bottom" -gt 100 ] ||
  fail "the job's part frames are not drawn ($frames_top aqua, $frames_bottom purple pixels)"
[ -d "$work/drives/c/MERVEL/PCB/JOB1_BV" ] || fail "the converter made no job folder JOB1_BV"
changed="$(differ_in sample job "$picture")"
[ "$changed" -gt 5000 ] || fail "the board window still shows the sample board ($changed pixels changed)"
brd="$(find "$work/drives/c/DATA/JOB1" -maxdepth 1 -name JOB1.brd)"
[ -s "$brd" ] || fail "no board text beside the set: $(ls "$work/drives/c/DATA/JOB1")"
grep -q '^PINS: [1-9]' "$brd" || fail "the board text lists no pins: $(head -c 300 "$brd")"
echo "Escape kept the sample board; the set opened as C:\\MERVEL\\PCB\\JOB1_BV, its board text $(grep -c . "$brd") lines"
end_station "$main"
echo "1 passed, 0 failed"

#!/usr/bin/env bash
# Part frames through the driver on a copy of the sample board (the commands
# are hidden in this edition). Generate Parts Frame: the layer selection
# opens, All Enable in its menu and OK add both frame layers by real input,
# and the frames with their labels show round the parts. Load Parts Frame:
# a PINS.ASC typed into the file dialog, Yes to replacing the frame file, OK
# in the layer selection; the pins show as labelled squares. Generate Parts
# Data: its question is answered No and the pins are made from the pads.
# Each run ends by Alt+X.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
source "$(dirname "$0")/smoke-lib.sh"

bash "$seed" "$sample" >/dev/null || fail "the sample board could not be put into the data folder"
board="$WQZQRNX_DRIVES/c/WinQrnX.qzl/DEMO"
[ -f "$board/PartsW.QRN" ] || fail "no parts point file in the seeded board"

# The layer selection lists the frame layers after the board's two; a click
# on each box checks it, then OK.
check_frame_layers() {
  local layers
  layers="$(wait_window 'Select Layer\.\.\.|Select Layer')" || fail "$1"
  settle
  click_in "$layers" 18 59
  click_in "$layers" 18 75
  settle
  keep "$2"
  press_layer_ok "$layers"
}
# OK of the layer selection, pressed again while a busy station missed it
# (judged at rest: a click the station takes late would otherwise be made
# again on what lies under the selection once it is gone).
press_layer_ok() {
  for _ in 1 2 3; do
    click_in "$1" 147 "$(( $(height_of "$1") - 20 ))"
    gone_within 5 'Select Layer\.\.\.|Select Layer' && return 0
    settle
    window_shown 'Select Layer\.\.\.|Select Layer' || return 0
  done
  fail "the layer selection stayed open"
}
# Light off (F11) and Line Switch on (F4): every layer's lines are drawn.
show_lines() {
  answer_window "$1" key F11
  settle
  xdotool key F4
  settle
}

# --- Generate Parts Frame
start_driver 'C:\WinQrnX.qzl\DEMO' GeneratePartsFrame
main="$(wait_window "$title")" || fail "no main window"
confirm_layers
check_frame_layers "Generate Parts Frame opened no layer selection" frame-layers
wait_for in_log 'GeneratePartsFrame done' || fail "Generate Parts Frame did not end"
[ -f "$board/PartsFrame.Top/QRNW.QZL" ] || fail "no top frame layer"
[ -f "$board/PartsFrame.Bot/QRNW.QZL" ] || fail "no bottom frame layer"
frames="$(point_count "$board/PartsFrameW.QRN")"
[ "$frames" -eq 20 ] || fail "$frames frames in PartsFrameW.QRN, not 20"
show_lines "$main"
keep frames
# The top frame layer is the third layer, drawn in green.
green="$(count_in frames 840x610+25+100 '#008000')"
[ "$green" -gt 2000 ] || fail "no frames and labels round the parts ($green green pixels)"
end_station "$main"

# --- Load Parts Frame from a Fabmaster set
set_folder="$WQZQRNX_DRIVES/c/FABSET"
mkdir -p "$set_folder"
printf '%s\r\n' 'NET LIST' '#1         GND' '#2         VCC' '#3         OUT' > "$set_folder/NETS.ASC"
printf '%s\r\n' 'INCH UNITS' 'Part U1 (T)' \
  '1 1 0.800 1.100 T GND' '2 2 0.800 1.000 T VCC' '3 3 0.800 0.900 T OUT' \
  '4 4 1.100 0.900 T GND' '5 5 1.100 1.000 T VCC' '6 6 1.100 1.100 T OUT' \
  'Part R9 (T)' '1 1 1.360 1.000 T GND' '2 2 1.440 1.000 T SPARE' \
  'Part C3 (B)' '1 1 0.640 0.850 B VCC' '2 2 0.640 0.770 B GND' > "$set_folder/PINS.ASC"
start_driver 'C:\WinQrnX.qzl\DEMO' LoadPartsFrame
main="$(wait_window "$title")" || fail "no main window"
confirm_layers
dialog="$(wait_window 'Open|Open File|PINS.*')" || fail "Load Parts Frame opened no file dialog"
settle
keep pins-dialog
box=""
# The name typed again while a busy station missed it.
for _ in 1 2 3; do
  answer_window "$dialog" key ctrl+a
  xdotool type --delay 10 "$set_folder/PINS.ASC"
  settle
  xdotool key Return
  box="$(window_within 5 'Waring')" && break
  # A busy station may take the Return later than any fixed wait: the dialog
  # is judged once the station is at rest, or the name typed again would go
  # to the question that comes meanwhile.
  settle
  xdotool search --onlyvisible --name '.*' 2>/dev/null | grep -qx "$dialog" || { box="$(wait_window 'Waring')"; break; }
done
[ -n "$box" ] || fail "no question about the existing frame file"
settle
keep overwrite
answer_window "$box" key y
wait_gone 'Waring' || fail "the question stayed open"
layers="$(wait_window 'Select Layer\.\.\.|Select Layer')" || fail "Load Parts Frame opened no layer selection"
settle
# The copper layers unchecked: the frame layers alone show the pins.
click_in "$layers" 18 27
click_in "$layers" 18 43
settle
keep load-layers
press_layer_ok "$layers"
wait_for in_log 'LoadPartsFrame done'
grep -q 'LoadPartsFrame done: 10 pins' "$work/station.log" || fail "Load Parts Frame did not load the 10 pins"
records="$(point_count "$board/PartsFrameW.QRN")"
[ "$records" -eq 13 ] || fail "$records records in PartsFrameW.QRN, not 13"
# Lines stay shown from the first run; the wheel zooms in on U1's new pins.
settle
xdotool mousemove --sync 459 343
for _ in $(seq 1 8); do xdotool click 4; settle; done
settle
keep pins
# Alone, the top frame layer comes first (cyan) and the bottom one last (blue).
top="$(count_in pins 840x610+25+100 '#00FFFF')"
bottom="$(count_in pins 840x610+25+100 '#0000FF')"
[ "$top" -gt 1500 ] && [ "$bottom" -gt 300 ] || fail "no pin squares and frames ($top top, $bottom bottom pixels)"
end_station "$main"

# --- Generate Parts Data, answered No, on the copper layers again
printf '%s\r\n' TOP BOTTOM > "$board/LayerName.QRN"
start_driver 'C:\WinQrnX.qzl\DEMO' GeneratePartsData
main="$(wait_window "$title")" || fail "no main window"
confirm_layers
question="$(wait_window 'Message\.\.\.')" || fail "Generate Parts Data asked nothing"
settle
keep question
answer_window "$question" key n
wait_gone 'Message\.\.\.' || fail "No left the question open"
wait_for in_log 'GeneratePartsData done'
pins="$(sed -n 's/.*GeneratePartsData done: \([0-9]*\) pins.*/\1/p' "$work/station.log")"
[ "${pins:-0}" -gt 0 ] || fail "Generate Parts Data made no pins"
[ "$(point_count "$board/PARTSW.QRN" 2>/dev/null || point_count "$board/PartsW.QRN")" -eq "$pins" ] ||
  fail "the parts point file does not hold the $pins pins"

echo "$frames frames generated ($green pixels), $records pin and frame records loaded ($top and $bottom pixels), $pins pins made from the pads"
end_station "$main"
echo "1 passed, 0 failed"

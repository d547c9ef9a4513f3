#!/usr/bin/env bash
# The BOM conversion by real input, from the work window of a small driver
# that calls RdCad for a copy of the sample board: Load BOM reads a BOM that
# lists a part the board lacks, Data Trans fills the grid without a
# question, OK writes the BOM's contents into the work grid, and
# Save QRN writes them into the board's parts point file and leaves the work
# window with the result 1.
set -uo pipefail
program="$1"
sample="$2"
bom="$3"
source "$(dirname "$0")/smoke-lib.sh"

board="$WQZQRNX_DRIVES/c/WinQrnX.qzl/DEMO"
open_bom_window "$program" "$sample" "$bom"
grep -q '0\.1U/50V' "$board/PartsW.QRN" && fail "the sample already holds the BOM's contents"

# The four buttons stand in a row under the pane, 80 pixels apart, Cancel
# the last, whatever the splitter does.
button_y=$((Y + HEIGHT - 270))
cancel_x=$((X + WIDTH - 58))
grid_crop="$((WIDTH / 2))x$((HEIGHT / 3))+$X+$Y"
xdotool mousemove --sync $((cancel_x - 160)) $button_y click 1   # Data Trans
changed=0
for _ in $(seq 1 40); do
  settle
  keep converted
  changed="$(differ_in read converted "$grid_crop")"
  [ "${changed%.*}" -gt 2000 ] && break
done
[ "${changed%.*}" -gt 2000 ] || fail "Data Trans drew no grid ($changed pixels changed)"
xdotool search --onlyvisible --name '^BOM Data (Transform|Unusual)$' >/dev/null 2>&1 && fail "Data Trans asked a question"

xdotool mousemove --sync $((cancel_x - 80)) $button_y click 1   # OK
wait_gone "Load BOM Data - \\[ .* \\] - \\[ $(basename "$bom") \\]" || fail "OK did not close the BOM window"
settle
X=$work_x Y=$work_y WIDTH=$work_width HEIGHT=$work_height
keep written

save_work_grid
wait_exit "the work window stayed open after the save"
grep -q '^RdCad returned 1$' "$work/station.log" || fail "RdCad did not return 1: $(cat "$work/station.log")"
for contents in '22K' '0\.1U/50V'; do
  [ "$(grep -ao "$contents" "$board/PartsW.QRN" | wc -l)" -eq 2 ] ||
    fail "the parts point file does not give two pins '$contents'"
done
grep -aq 'R99' "$board/PartsW.QRN" && fail "the part the board lacks reached the parts point file"
echo "the grid filled, R1 and C1 written with the BOM's contents, saved"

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
window=""
for _ in 1 2 3 4; do
  xdotool windowfocus --sync "$dialog" 2>/dev/null
  xdotool key Tab Down Down Down
  xdotool key shift+Tab
  xdotool key alt+n ctrl+a
  xdotool type --delay 10 "$board/PERFORM.ASC"
  sleep 0.5
  xdotool key Return
  window="$(wait_window_for 3 'Load Parts data - \[ .* \] - \[ PERFORM.ASC \]')" && break
  xdotool search --onlyvisible --name '^Load Parts data$' >/dev/null 2>&1 || break
done
[ -n "$window" ] || fail "the design was not chosen as a PADS file: $(xdotool search --name 'Load Parts' getwindowname %@ 2>&1)"
settle 1
eval "$(xdotool getwindowgeometry --shell "$window")"
import -window root "$work/chosen.png" 2>/dev/null
edge="$(splitter_at "$work/chosen.png")"
[ -n "$edge" ] || fail "no splitter in the work window"
click_work_button "$edge" 1 0   # Data Trans
for _ in $(seq 1 40); do
  settle
  eval "$(xdotool getwindowgeometry --shell "$window")"
  import -window root "$work/converted.png" 2>/dev/null
  edge="$(splitter_at "$work/converted.png")"
  [ -n "$edge" ] && [ "$edge" -gt $((WIDTH / 2)) ] && break
done
[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/converted.png" "$WQ_SMOKE_KEEP"
[ -n "$edge" ] && [ "$edge" -gt $((WIDTH / 2)) ] || fail "the grid did not widen after Data Trans (edge '$edge')"
question=""
for _ in $(seq 1 10); do
  click_work_button "$edge" 0 1   # Save QRN
  question="$(wait_window_for 2 'Save Data')" && break
done
[ -n "$question" ] || fail "Save asked nothing"
xdotool windowfocus --sync "$question" 2>/dev/null
xdotool key Return               # Yes
report="$(wait_window 'Load Parts data')" || fail "no report of the save"
xdotool windowfocus --sync "$report" 2>/dev/null
xdotool key Return
wait_exit "the work window stayed open after the save"
grep -q '^RdCad returned 1$' "$work/station.log" || fail "RdCad did not return 1: $(cat "$work/station.log")"

saved="$workdir/\$TmpEdt\$.tmp"
[ -f "$saved" ] || fail "the grid as saved was not kept in the debug mode"
pins="$(awk '{ printf "%s %s %s;", $7, $8, $6 }' "$saved")"
expected="U1.1 SOIC8 1;U12.1 DIP14 0;U1.8 SOIC8 1;R1.1 RES0805 0;U12.14 DIP14 0;C1.2 CAP0603 1;"
[ "$pins" = "$expected" ] || fail "the grid held '$pins', not '$expected'"
[ "$(stat -c %s "$board/PartsW.QRN")" -eq $((352 + 6 * 152)) ] ||
  fail "the parts point file does not hold the six pins: $(stat -c %s "$board/PartsW.QRN" 2>&1)"
echo "grid: $pins"
echo "1 passed, 0 failed"

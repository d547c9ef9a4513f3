#!/usr/bin/env bash
# Parts Area Grid Compile (hidden in this edition) through the driver on a
# copy of the sample board, three times: without "ICTGrid.BIN" it says the
# file is not found; with a file whose reference channel no APS point has it
# names the channel; with a good file every part pin takes its grid cell.
# Closing the board by real input asks to save; Yes writes "PartsW.QRN"
# with the grid codes. Alt+X ends the station.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
source "$(dirname "$0")/smoke-lib.sh"

bash "$seed" "$sample" >/dev/null || fail "the sample board could not be put into the data folder"
board="$WQZQRNX_DRIVES/c/WinQrnX.qzl/DEMO"
parts="$board/PartsW.QRN"
[ -f "$parts" ] || fail "no parts point file in the seeded board"
# The grid code of each record, at +44 (the record's twelfth 4-byte word).
codes() {
  od -An -v -t d4 -j "$point_header_bytes" "$parts" |
    awk -v n="$(point_count "$parts")" -v per=$((point_record_bytes / 4)) \
      '{ for (i = 1; i <= NF; i++) { if (w / per >= n) exit; if (w++ % per == 11) print $i } }'
}
[ -z "$(codes | grep -v '^0$')" ] || fail "the sample's pins have grid codes already"

start_driver 'C:\WinQrnX.qzl\DEMO' PartsAdvance
main="$(wait_window "$title")" || fail "no main window"
confirm_layers
answer() {
  local box
  box="$(wait_window 'WQzQrnX')" || fail "$2"
  settle
  shot "$1"
  answer_window "$box" key Return
  # The next box has the same title: this one is gone when the title names another window.
  box_replaced() { [ "$(xdotool search --onlyvisible --name '^WQzQrnX$' 2>/dev/null | head -n 1)" != "$box" ]; }
  wait_for box_replaced || fail "the box stayed open"
}
answer missing "no box said that the grid file is not found"
answer reference "no box named the missing reference channel"
wait_for in_log 'PartsAdvance done'
grep -q 'PartsAdvance done' "$work/station.log" || fail "the third run did not end"
xdotool search --onlyvisible --name '^WQzQrnX$' >/dev/null 2>&1 && fail "the good file gave a box"

# The board view's menu: Close, and Yes to the save question.
eval "$(xdotool getwindowgeometry --shell "$main")"
mx=$X my=$Y
settle
popup_in "$main" 300 600 || fail "a right click in the board view opened no menu"
xdotool key Up Return
question="$(wait_window 'Message\.\.\.')" || fail "closing the board asked nothing"
settle
shot question
answer_window "$question" key y
wait_gone 'Message\.\.\.' || fail "Yes left the question open"
settle

coded="$(codes | grep -v -c '^0$')"
[ "$coded" -gt 0 ] || fail "PartsW.QRN holds no grid code"
# Every code is a cell of A..D and 1..3.
bad="$(codes | awk '$1 != 0 { l = int($1 / 256); n = $1 % 256; if (l < 65 || l > 68 || n < 1 || n > 3) print }')"
[ -z "$bad" ] || fail "codes outside the 4 x 3 cells: $bad"

if [ -n "${WQ_SMOKE_KEEP:-}" ]; then
  cp "$work/missing.png" "$WQ_SMOKE_KEEP"
  cp "$work/reference.png" "${WQ_SMOKE_KEEP%.png}-reference.png"
fi
echo "$coded of $(point_count "$parts") part pins with a grid code after the save"
end_station "$main"
echo "1 passed, 0 failed"

#!/usr/bin/env bash
# Test > Generate Test Data and Test > Data Statistic on the sample board,
# through station_driver (this edition never shows the Test menu). The board
# folder holds an "Adjacent.bin" of many pairs of adjacent nets, so that the
# short data take long enough for the progress bar to be seen over the
# status bar. The four test data files and "STATISTIC_QRN.TXT" are written,
# the statistic opens in the text viewer (a stand-in for xdg-open that notes
# the file it is given), no message box comes, and Alt+X ends the station
# with exit status 0.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
pairs="${4:-300000}"
source "$(dirname "$0")/smoke-lib.sh"

mkdir -p "$work/viewer"
cat >"$work/viewer/xdg-open" <<STANDIN
#!/bin/sh
printf '%s\n' "\$@" >>"$work/viewed.log"
STANDIN
chmod +x "$work/viewer/xdg-open"
export PATH="$work/viewer:$PATH"

bash "$seed" "$sample" >/dev/null || fail "the sample board could not be put into the data folder"
board="$WQZQRNX_DRIVES/c/WinQrnX.qzl/DEMO"
# The header (magic, version 19990802, count), then 20-byte records whose nets
# A and B sit at +8 and +12: pairs of the board's nets 1 to 22 in turn.
python3 - "$board/Adjacent.bin" "$pairs" <<'MAKE' || fail "no Adjacent.bin"
import struct, sys
path, count = sys.argv[1], int(sys.argv[2])
header = bytearray(2148)
header[0:12] = b"QZADJ199907F"
struct.pack_into("<ii", header, 20, 19990802, 0)
struct.pack_into("<i", header, 28, count)
record = b"".join(struct.pack("<8xii4x", 1 + i % 22, 1 + (i * 7 + 3) % 22) for i in range(22 * 7))
with open(path, "wb") as f:
    f.write(header)
    whole, rest = divmod(count, 22 * 7)
    f.write(record * whole + record[: rest * 20])
MAKE

start_driver 'C:\WinQrnX.qzl\DEMO' OpenShortData
# The run starts as the layer dialog goes: no wait for the start-up header.
wait_window "$title" >/dev/null || fail "no main window"
confirm_layers
main="$(wait_window "$title")"
# The status bar: the bottom strip of the main window.
eval "$(xdotool getwindowgeometry --shell "$main")"
strip="${WIDTH}x24+${X}+$((Y + HEIGHT - 24))"
shots=0 i=0
# Shots of the run, taken until the statistic is opened (within the wait limit).
shot_the_run() {
  [ -s "$work/viewed.log" ] && return 0
  i=$((i + 1))
  shot "run-$i" && shots=$i
  return 1
}
wait_for shot_the_run
[ -s "$work/viewed.log" ] || fail "the statistic was not opened"
settle
shot after
[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/after.png" "$WQ_SMOKE_KEEP"
# The bar covered the status bar on at least one screen taken during the run:
# most of the strip changes, not only the panels' texts.
seen=""
for i in $(seq 1 "$shots"); do
  [ -f "$work/run-$i.png" ] || continue
  n="$(differ_in "run-$i" after "$strip")"
  if [ "${n%.*}" -gt 8000 ] 2>/dev/null; then seen="$i"; break; fi
done
[ -n "$seen" ] || fail "no progress bar over the status bar in $shots screens"
[ -n "${WQ_SMOKE_KEEP_BAR:-}" ] && cp "$work/run-$seen.png" "$WQ_SMOKE_KEEP_BAR"

xdotool search --onlyvisible --name '^(Error|Error Message|Remind Message |Warning Message)$' >/dev/null 2>&1 &&
  fail "a message box came"
for f in OPEN1.CAD OPEN2.CAD SHORT1.CAD SHORT2.CAD STATISTIC_QRN.TXT; do
  [ -s "$board/$f" ] || fail "no $f in the board folder: $(ls "$board")"
done
grep -q $'^Last Net ID := 22\r$' "$board/STATISTIC_QRN.TXT" || fail "the statistic does not name net 22 as the last"
viewed="$(cat "$work/viewed.log")"
[ "$(realpath "$viewed")" = "$(realpath "$board/STATISTIC_QRN.TXT")" ] || fail "the viewer opened \"$viewed\""
short_lines="$(wc -l <"$board/SHORT1.CAD")"

end_station "$main"
echo "SHORT1.CAD $short_lines lines; the bar seen on screen $seen of $shots; statistic opened in the viewer"
echo "1 passed, 0 failed"

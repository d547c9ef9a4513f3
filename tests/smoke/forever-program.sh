#!/usr/bin/env bash
# Test Program > Universal for Forever on the sample board by real input,
# through station_driver (this edition hides the Test Data menu): "Forever"
# clicked in the tester type dialog, a save folder typed into the parameter
# dialog, and the box that says the program was written. The ".FAT" file must
# lie in the program's sub-folder with its head and one node line per record
# of TEST_OUT.BIN, and Alt+X ends the station with status 0.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
source "$(dirname "$0")/smoke-lib.sh"

start_universal_command
settle
# The company list: Forever ninth, 25 pixels below ATG.
xdotool mousemove --sync $((tx + 23)) $((ty + 233)) click 1
settle
shot forever
finish_universal_command 'C:\OUT'

out="$WQZQRNX_DRIVES/c/OUT"
fat="$out/DEMO/DEMO.FAT"
[ -f "$fat" ] || fail "no DEMO.FAT in the program's sub-folder"
[ ! -e "$out/DEMO/DEMO.BLK" ] || fail "a single board was written block by block"
head -n 3 "$fat" | tail -n 1 | grep -q $'^010  File_name                    DEMO.fat\r$' || fail "the head does not name the program"
grep -q $'^@ 1 begin\r$' "$fat" && grep -q $'^@ 1 end\r$' "$fat" || fail "no section 1"
nodes="$(grep -c '^[0-9]\{5\}  ' "$fat")"
size="$(stat -c %s "$out/TEST_OUT.BIN" 2>/dev/null || echo 0)"
records=$(( (size - 248) / 64 ))
[ "$records" -gt 0 ] && [ "$nodes" -eq "$records" ] || fail "$nodes node lines for $records records"

if [ -n "${WQ_SMOKE_KEEP:-}" ]; then
  cp "$work/forever.png" "${WQ_SMOKE_KEEP%.png}-type.png"
  cp "$work/result.png" "$WQ_SMOKE_KEEP"
fi
end_station "$main"
echo "DEMO.FAT: $nodes node lines for $records records"
echo "1 passed, 0 failed"

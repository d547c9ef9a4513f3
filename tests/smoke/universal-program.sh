#!/usr/bin/env bash
# Test Program > Universal on the sample board by real input, through
# station_driver (this edition hides the Test Data menu): the tester type
# dialog with its company list, the Forever options panel shown for Forever
# and hidden again for Corvane, Enter for OK, the parameter dialog with a
# save folder typed in, Enter for OK, and the result box. Both files and the
# tester's sub-folder must be in the chosen folder, and Alt+X with the board
# open ends the station with status 0.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
source "$(dirname "$0")/smoke-lib.sh"

start_universal_command
# The right-hand column of the dialog: the type list or the Forever panel.
column() { convert "$work/$1.png" -crop 161x170+$((tx + 186))+$((ty + 88)) +repage "$work/$1-column.png"; }
differ() { compare -metric AE "$work/$1-column.png" "$work/$2-column.png" null: 2>&1 | cut -d' ' -f1; }

# The company list: ATG first, Forever ninth, 25 pixels apart.
settle
shot atg && column atg
xdotool mousemove --sync $((tx + 23)) $((ty + 233)) click 1
settle
shot forever && column forever
[ "$(differ atg forever)" -gt 500 ] || fail "Forever did not show its options panel"
xdotool mousemove --sync $((tx + 23)) $((ty + 183)) click 1
settle
shot corvane && column corvane
[ "$(differ forever corvane)" -gt 500 ] || fail "Corvane did not hide the Forever panel"
finish_universal_command 'C:\OUT'

out="$WQZQRNX_DRIVES/c/OUT"
[ -d "$out" ] || fail "the save folder was not made"
size="$(stat -c %s "$out/TEST_OUT.BIN" 2>/dev/null || echo 0)"
[ "$size" -gt 248 ] || fail "TEST_OUT.BIN holds no records ($size bytes)"
[ $(( (size - 248) % 64 )) -eq 0 ] || fail "TEST_OUT.BIN is not whole records ($size bytes)"
head -c 21 "$out/TESTPGM.TXT" | grep -q '^Test Data Creation :' || fail "TESTPGM.TXT has no head"
[ -d "$out/DEMO" ] || fail "no sub-folder for the tester's files"

[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/result.png" "$WQ_SMOKE_KEEP"
end_station "$main"
echo "TEST_OUT.BIN $size bytes ($(( (size - 248) / 64 )) records); Forever panel $(differ atg forever) pixels"
echo "1 passed, 0 failed"

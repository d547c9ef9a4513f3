#!/usr/bin/env bash
# Test Program > Universal for CircuitLine on the sample board by real input,
# through station_driver (this edition hides the Test Data menu):
# "CircuitLine" clicked in the tester type dialog, which hides the type group,
# a save folder typed, the result box answered. "TEST.HEX" must lie in the
# program's sub-folder with its head, one record per record of TEST_OUT.BIN
# and the end record, and Alt+X ends the station with status 0.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
source "$(dirname "$0")/smoke-lib.sh"

start_universal_command
settle
shot_types start
# The company list: ATG first, CircuitLine third, 25 pixels apart.
xdotool mousemove --sync $((tx + 23)) $((ty + 83)) click 1
types_changed_from start chosen || fail "the click on CircuitLine did not hide the type group"
finish_universal_command 'C:\OUT'

out="$WQZQRNX_DRIVES/c/OUT"
hex="$out/DEMO/TEST.HEX"
[ -f "$hex" ] || fail "no TEST.HEX in the program's sub-folder"
records=$(( ($(stat -c %s "$out/TEST_OUT.BIN") - 248) / 64 ))
size="$(stat -c %s "$hex")"
[ "$records" -gt 0 ] && [ "$size" -eq $(( 432 + 8 * records + 8 )) ] ||
  fail "TEST.HEX holds $size bytes for $records records"
[ "$(head -c 4 "$hex" | od -An -tx1 | tr -d ' \n')" = "56303000" ] || fail "TEST.HEX does not start with V00"
[ "$(tail -c 8 "$hex" | od -An -tx1 | tr -d ' \n')" = "00c0000000000000" ] || fail "TEST.HEX has no end record"

if [ -n "${WQ_SMOKE_KEEP:-}" ]; then
  cp "$work/chosen.png" "${WQ_SMOKE_KEEP%.png}-type.png"
  cp "$work/result.png" "$WQ_SMOKE_KEEP"
fi
end_station "$main"
echo "TEST.HEX $size bytes for $records records; type group hidden ($(types_differ start chosen) pixels changed)"
echo "1 passed, 0 failed"

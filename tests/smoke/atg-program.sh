#!/usr/bin/env bash
# Test Program > Universal for the ATG A2000 on the sample board by real
# input, through station_driver (this edition hides the Test Data menu):
# "ATG" and "A2000" clicked in the tester type dialog, a save folder typed
# into the parameter dialog, and the result box. The four ATG files must lie
# in the program's sub-folder, and Alt+X ends the station with status 0.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
source "$(dirname "$0")/smoke-lib.sh"

start_universal_command
settle
shot_types start
xdotool mousemove --sync $((tx + 23)) $((ty + 33)) click 1
settle
# A1000 first, so that the click on A2000 is seen to choose it.
xdotool mousemove --sync $((tx + 200)) $((ty + 67)) click 1
types_changed_from start a1000 || fail "the click on A1000 did not choose it"
xdotool mousemove --sync $((tx + 200)) $((ty + 36)) click 1
types_changed_from a1000 type || fail "the click on A2000 did not choose it"
finish_universal_command 'C:\OUT'

folder="$WQZQRNX_DRIVES/c/OUT/DEMO"
for file in DEMO.REF DEMO.NET DEMO.ZUO DEMOT.ZUO; do
  [ -f "$folder/$file" ] || fail "no $file in the program's sub-folder"
done
grep -q $'^#REFERENCE DEMO\r$' "$folder/DEMO.REF" || fail "DEMO.REF does not name the program"
tail -c 3 "$folder/DEMO.NET" | grep -q '^!' || fail "DEMO.NET is not closed by \"!\""
records="$(grep -c '^@[0-9-]' "$folder/DEMO.REF")"
cross="$(( $(grep -c '^[0-9-]' "$folder/DEMO.ZUO") + $(grep -c '^[0-9-]' "$folder/DEMOT.ZUO") ))"
[ "$records" -gt 0 ] && [ "$records" -eq "$cross" ] || fail "$records reference lines but $cross cross-reference lines"

if [ -n "${WQ_SMOKE_KEEP:-}" ]; then
  cp "$work/type.png" "${WQ_SMOKE_KEEP%.png}-type.png"
  cp "$work/result.png" "$WQ_SMOKE_KEEP"
fi
end_station "$main"
echo "$records records in DEMO.REF, split over DEMO.ZUO and DEMOT.ZUO; A2000 chosen ($(types_differ a1000 type) pixels changed)"
echo "1 passed, 0 failed"

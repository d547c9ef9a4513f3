#!/usr/bin/env bash
# An idle station uses next to no processor time: measured over a few seconds
# with nothing open and again with the sample board open, it must stay under
# 5 % of one core. Ends the station by Alt+X.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
source "$(dirname "$0")/smoke-lib.sh"
limit=5

bash "$seed" "$sample" >/dev/null || fail "the sample board could not be put into the data folder"
start_station
main="$(wait_window "$title")" || fail "no main window"
settle
empty="$(cpu_percent 4)"
awk -v p="$empty" -v l="$limit" 'BEGIN { exit !(p < l) }' || fail "idle with no board: $empty % of one core"

open_sample_board "$main"
copper="$(wait_colour '#00FFFF' 2000)"
[ "$copper" -gt 2000 ] || fail "the sample board was not drawn ($copper pixels)"
settle
board="$(cpu_percent 4)"
awk -v p="$board" -v l="$limit" 'BEGIN { exit !(p < l) }' || fail "idle with the sample board: $board % of one core"

echo "idle: $empty % of one core with no board, $board % with the sample board"
end_station "$main"
echo "1 passed, 0 failed"

#!/usr/bin/env bash
# Delete Cover Point through the driver on the sample board with one more
# APS point: a copy of the first with a pad of half size 5 on the same spot.
# The warning question comes first; Yes writes "ApsW.QRN" without the
# covered copy, and Alt+X ends the station.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
source "$(dirname "$0")/smoke-lib.sh"

bash "$seed" "$sample" >/dev/null || fail "the sample board could not be put into the data folder"
aps="$WQZQRNX_DRIVES/c/WinQrnX.qzl/DEMO/ApsW.QRN"
[ -f "$aps" ] || fail "no APS file in the seeded board"
# The header's count at 144, the records of 152 bytes from 352, the pad half
# sizes at +24 and +26.
count_of() { od -An -t d4 -j 144 -N 4 "$1" | tr -d ' '; }
le32() { printf "\\$(printf '%03o' $(($1 & 255)))\\$(printf '%03o' $((($1 >> 8) & 255)))\\000\\000"; }
before="$(count_of "$aps")"
{
  head -c 144 "$aps"
  le32 $((before + 1))
  tail -c +149 "$aps" | head -c $((352 - 148 + 152 * before))
  head -c $((352 + 24)) "$aps" | tail -c 24
  printf '\005\000\005\000'
  head -c $((352 + 152)) "$aps" | tail -c $((152 - 28))
} >"$work/aps" && cp "$work/aps" "$aps"
[ "$(count_of "$aps")" -eq $((before + 1)) ] || fail "the covered point was not added"

start_driver 'C:\WinQrnX.qzl\DEMO' DeleteCoverPoint
main="$(wait_window "$title")" || fail "no main window"
confirm_layers
question="$(wait_window 'Warning Message')" || fail "Delete Cover Point asked nothing"
settle
shot question
xdotool windowfocus --sync "$question" 2>/dev/null
xdotool key y
wait_gone 'Warning Message' || fail "Yes left the question open"
settle 1
shot cleaned
after="$(count_of "$aps")"
[ "$after" -eq "$before" ] || fail "ApsW.QRN holds $after points, not the $before of the sample"

[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/question.png" "$WQ_SMOKE_KEEP"
echo "APS points: $before in the sample, $((before + 1)) with the copy, $after after Delete Cover Point"
end_station "$main"
echo "1 passed, 0 failed"

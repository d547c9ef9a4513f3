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
# A copy of the first point after the others, with the pad half sizes (at
# +24 and +26 of a record) 5 and 5, and the count one up.
le32() { printf "\\$(printf '%03o' $(($1 & 255)))\\$(printf '%03o' $((($1 >> 8) & 255)))\\000\\000"; }
before="$(point_count "$aps")"
{
  head -c "$point_count_at" "$aps"
  le32 $((before + 1))
  tail -c +$((point_count_at + 4 + 1)) "$aps" | head -c $(($(record_at "$before") - point_count_at - 4))
  head -c "$(record_at 0 24)" "$aps" | tail -c 24
  printf '\005\000\005\000'
  head -c "$(record_at 1)" "$aps" | tail -c $((point_record_bytes - 28))
} >"$work/aps" && cp "$work/aps" "$aps"
[ "$(point_count "$aps")" -eq $((before + 1)) ] || fail "the covered point was not added"

start_driver 'C:\WinQrnX.qzl\DEMO' DeleteCoverPoint
main="$(wait_window "$title")" || fail "no main window"
confirm_layers
question="$(wait_window 'Warning Message')" || fail "Delete Cover Point asked nothing"
settle
shot question
answer_window "$question" key y
wait_gone 'Warning Message' || fail "Yes left the question open"
settle
shot cleaned
after="$(point_count "$aps")"
[ "$after" -eq "$before" ] || fail "ApsW.QRN holds $after points, not the $before of the sample"

[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/question.png" "$WQ_SMOKE_KEEP"
echo "APS points: $before in the sample, $((before + 1)) with the copy, $after after Delete Cover Point"
end_station "$main"
echo "1 passed, 0 failed"

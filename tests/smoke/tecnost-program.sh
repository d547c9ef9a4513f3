#!/usr/bin/env bash
# Test Program > Universal for "TECNOST" "WPV680/SD" on the sample board by
# real input, through station_driver (this edition hides the Test Data menu),
# onto user disks prepared by hand under the save folder. On a 6800SC disk
# the "Warning," box says that the adaptor does not match, the result box
# follows, and the disk is as it was; on a 32000 disk the board file lies on
# the disk and the directory names the board as board 1 of 1. Alt+X ends the
# station with status 0 each time.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
source "$(dirname "$0")/smoke-lib.sh"

disk="$WQZQRNX_DRIVES/c/OUT/WPV68US"
# A directory without boards whose model text (at 66) is the one given.
make_user_disk() {
  mkdir -p "$disk"
  rm -f "$disk"/*
  head -c 640 /dev/zero >"$disk/UDIR"
  printf '%s' "$1" | dd of="$disk/UDIR" bs=1 seek=66 conv=notrunc status=none
}
bytes_at() { od -An -tx1 -j "$2" -N "$3" "$1" | tr -d ' \n'; }
# The tester type dialog up to WPV680/SD: TECNOST is the fifth company, 25
# pixels apart; its first type is chosen when it shows.
choose_wpv680_sd() {
  start_universal_command
  settle
  shot_types start
  xdotool mousemove --sync $((tx + 23)) $((ty + 133)) click 1
  types_changed_from start chosen || fail "the click on TECNOST did not show its types"
}

make_user_disk "TECNOST WPV-6800SC"
cp "$disk/UDIR" "$work/UDIR.before"
choose_wpv680_sd
submit_universal_parameters 'C:\OUT'
answer_box 'Warning,' mismatch
answer_box 'WQzQrnX' failure
cmp -s "$disk/UDIR" "$work/UDIR.before" || fail "the 6800SC disk's directory changed"
[ "$(ls "$disk")" = "UDIR" ] || fail "files beside the directory of the 6800SC disk: $(ls "$disk")"
end_station "$main"

make_user_disk "TECNOST WPV-680 32000"
choose_wpv680_sd
finish_universal_command 'C:\OUT'
[ -f "$disk/BOARD1.DAT" ] || fail "no BOARD1.DAT on the 32000 disk"
records=$(( ($(stat -c %s "$WQZQRNX_DRIVES/c/OUT/TEST_OUT.BIN") - 248) / 64 ))
[ "$(bytes_at "$disk/BOARD1.DAT" 132 2)" = "$(printf '%02x%02x' $((records & 255)) $((records >> 8)))" ] ||
  fail "BOARD1.DAT does not count the $records records"
[ "$(bytes_at "$disk/UDIR" 578 5)" = "44454d4f20" ] || fail "the directory has no entry for DEMO"
[ "$(bytes_at "$disk/UDIR" 638 2)" = "0100" ] || fail "DEMO is not board 1"
[ "$(bytes_at "$disk/UDIR" 260 2)" = "0081" ] || fail "the counter does not say 1 board"

if [ -n "${WQ_SMOKE_KEEP:-}" ]; then
  cp "$work/chosen.png" "${WQ_SMOKE_KEEP%.png}-type.png"
  cp "$work/mismatch.png" "${WQ_SMOKE_KEEP%.png}-mismatch.png"
  cp "$work/failure.png" "${WQ_SMOKE_KEEP%.png}-failure.png"
  cp "$work/result.png" "$WQ_SMOKE_KEEP"
fi
end_station "$main"
echo "6800SC disk refused and left as it was; BOARD1.DAT of $records records and its entry on the 32000 disk"
echo "1 passed, 0 failed"

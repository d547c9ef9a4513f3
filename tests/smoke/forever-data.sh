#!/usr/bin/env bash
# Test Program > Dedicate for FOREVER on the sample board, by real input
# through station_driver (this edition hides the Test Data menu): FOREVER
# picked from the brand list with the Down key, OK, and a ".FAT" name typed
# into the shared save dialog. The Forever file is made in the tester's folder
# C:\OS2000\FATDATA and copied beside the name typed, with no box; Alt+X ends
# the station with exit status 0.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
source "$(dirname "$0")/smoke-lib.sh"

mkdir -p "$work/out"
bash "$seed" "$sample" >/dev/null || fail "the sample board could not be put into the data folder"
start_driver 'C:\WinQrnX.qzl\DEMO' Dedicate
confirm_layers
dialog="$(wait_window 'Test Porgram\.\.\.')" || fail "no options dialog"
settle

click_in "$dialog" 160 102   # the brand list
xdotool key --delay 150 Down Down Down Down Down   # CORVANE -> ... -> FOREVER
settle
shot options
click_in "$dialog" 149 454   # OK

wait_dedicated_save "$dialog"
save_dedicated_as "$work/out/PROG.FAT"

tester="$WQZQRNX_DRIVES/c/OS2000/FATDATA/PROG/PROG.FAT"
copy="$work/out/PROG.FAT"
wait_for file_filled "$copy"
[ -f "$tester" ] || fail "no PROG.FAT in the tester's folder"
cmp -s "$tester" "$copy" || fail "the copy beside the name typed differs from the tester's file"
head -n 4 "$copy" | tail -n 2 | tr -d '\r' | grep -c 'PROG.FAT$' | grep -qx 2 || fail "the head does not name PROG.FAT twice"
grep -q $'^030  Align_mode                   A\r$' "$copy" || fail "no pin code letter A"
nodes="$(grep -c '^[0-9]\{5\}  ' "$copy")"
size="$(stat -c %s "$WQZQRNX_DRIVES/c/OS2000/FATDATA/TEST_OUT.BIN" 2>/dev/null || echo 0)"
records=$(( (size - 248) / 64 ))
[ "$records" -gt 0 ] && [ "$nodes" -eq "$records" ] || fail "$nodes node lines for $records records"
xdotool search --onlyvisible --name '^Error Message$' >/dev/null 2>&1 && fail "a message box came"
shot written
[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/options.png" "$WQ_SMOKE_KEEP"

main="$(wait_window "$title")" || fail "no main window"
end_station "$main"
echo "$copy: $nodes node lines for $records records"
echo "1 passed, 0 failed"

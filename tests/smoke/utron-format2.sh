#!/usr/bin/env bash
# Test Program > Dedicate writes UTRON "Format 2" on the sample board, by
# real input through station_driver (this edition hides the Test Data menu).
# The program folder is a private one whose TCRT folder holds the set-up
# template UTRON.CFG. UTRON and "Format 2" are picked from the lists with the
# Down key, OK, and the save dialog takes BOARD1.XYZ: the ".hv", ".ASC" and
# ".CFG" files are written into the folder UTRON beside it, and the box
# titled "Message..." lists them (shot into WQ_SMOKE_KEEP when set). Enter
# closes it, and Alt+X ends the station with exit status 0.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
source "$(dirname "$0")/smoke-lib.sh"

private_program_folder
mkdir -p "$work/out"
printf 'UTRON-SETUP' >"$bin/TCRT/UTRON.CFG"

bash "$seed" "$sample" >/dev/null || fail "the sample board could not be put into the data folder"
start_driver 'C:\WinQrnX.qzl\DEMO' Dedicate
confirm_layers
dialog="$(wait_window 'Test Porgram\.\.\.')" || fail "no options dialog"
settle

# A list takes the keys once its edit has the focus (client co-ordinates of
# the design: Company, then Format).
pick_in_list "$dialog" 160 102 2   # CORVANE -> SINK -> UTRON
pick_in_list "$dialog" 160 130 1   # Format 1 -> Format 2
shot options
click_in "$dialog" 149 454   # OK

wait_dedicated_save "$dialog"
save_dedicated_as "$work/out/BOARD1.XYZ"

box="$(wait_window 'Message\.\.\.')" || fail "no box listing the files"
settle
shot saved
[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/saved.png" "$WQ_SMOKE_KEEP"
xdotool search --onlyvisible --name '^Error Message$' >/dev/null 2>&1 && fail "an error box came"

folder="$work/out/UTRON"
for ext in hv ASC CFG; do [ -s "$folder/BOARD1.$ext" ] || fail "no BOARD1.$ext in the folder UTRON"; done
[ "$(head -c 1 "$folder/BOARD1.CFG")" = "U" ] || fail "the set-up file does not begin with the template"
[ "$(od -An -tu1 -j1 -N1 "$folder/BOARD1.CFG" | tr -d ' ')" = 9 ] || fail "no length 9 at offset 1 of the set-up file"
[ "$(dd if="$folder/BOARD1.CFG" bs=1 skip=2 count=9 2>/dev/null)" = BOARD1.hv ] || fail "no BOARD1.hv at offset 2"
[ "$(stat -c %s "$folder/BOARD1.CFG")" -ge 1002 ] || fail "the set-up file is shorter than its fields"
tail -c 6 "$folder/BOARD1.hv" | od -An -tx1 | grep -q '00 ff ff ff 1a 1a' || fail "the pin list does not end with its end words"
nets="$(grep -c '\* '$'\r''$' "$folder/BOARD1.ASC")"
[ "$nets" -gt 0 ] || fail "no net closed with \"* \" in the channel list"
[ -e "$work/out/BOARD1.XYZ" ] && fail "the chosen file itself was written"

answer_window "$box" key Return
wait_gone 'Message\.\.\.' || fail "the box stayed open"
wait_for in_log '^TestOutputFile '
[ "$(sed -n 's/^TestOutputFile //p' "$work/station.log")" = "$folder/BOARD1.hv" ] || fail "the output file is not the pin list"

main="$(wait_window "$title")" || fail "no main window"
end_station "$main"
echo "$folder: BOARD1.hv, BOARD1.ASC ($nets nets), BOARD1.CFG"
echo "1 passed, 0 failed"

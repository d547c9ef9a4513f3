#!/usr/bin/env bash
# Test Program > Dedicate on the sample board by real input, through
# station_driver (this edition hides the Test Data menu). The program folder
# is a private one with a TCRT folder holding one SINK channel map. SINK is
# picked from the brand list with the Down key and the channel map by a
# double click in the list; after OK the shared save dialog comes, offering
# "Sink Test Data (*.RDT)": a name typed without an extension gets ".RDT".
# No message box may come (the channel map was read), and Alt+X ends the
# station with exit status 0.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
source "$(dirname "$0")/smoke-lib.sh"

private_program_folder
mkdir -p "$work/out"
# SINK1.TCR: the magic, the company, 4 codes from channel 1 to 4, the codes.
{
  printf 'QZL_TCR\0'; head -c 12 /dev/zero
  printf 'SINK'; head -c 36 /dev/zero
  printf '\x04\x00\x01\x00\x04\x00'; head -c 6 /dev/zero
  printf '\x0a\x00\x0b\x00\x0c\x00\x0d\x00'
} >"$bin/TCRT/SINK1.TCR"

bash "$seed" "$sample" >/dev/null || fail "the sample board could not be put into the data folder"
start_driver 'C:\WinQrnX.qzl\DEMO' Dedicate
confirm_layers
dialog="$(wait_window 'Test Porgram\.\.\.')" || fail "no options dialog"
settle

click_in "$dialog" 160 102   # the brand list: CORVANE -> SINK
xdotool key --delay 150 Down
settle
eval "$(xdotool getwindowgeometry --shell "$dialog")"
xdotool mousemove --sync $((X + 50)) $((Y + 214)) click --repeat 2 --delay 80 1   # SINK1.TCR
settle
shot options
click_in "$dialog" 149 454   # OK

wait_dedicated_save "$dialog"
shot save
[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/save.png" "$WQ_SMOKE_KEEP"

save_dedicated_as "$work/out/PROG"
wait_for in_log '^TestOutputFile '
chosen="$(sed -n 's/^TestOutputFile //p' "$work/station.log")"
[ "$chosen" = "$work/out/PROG.RDT" ] || fail "the output file is \"$chosen\", not PROG.RDT in the folder typed"
xdotool search --onlyvisible --name '^Error Message$' >/dev/null 2>&1 && fail "a message box came"
grep -qF '"Company"=sz:"SINK"' "$WQZQRNX_REGISTRY" || fail "the settings do not hold the SINK brand"
grep -q '"TCR"=sz:".*SINK1.TCR"' "$WQZQRNX_REGISTRY" || fail "the settings do not hold the channel map"

main="$(wait_window "$title")" || fail "no main window"
end_station "$main"
echo "output file $chosen"
echo "1 passed, 0 failed"

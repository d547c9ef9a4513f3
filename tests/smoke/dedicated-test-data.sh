#!/usr/bin/env bash
# Test Program > Dedicate writes the own tester's data on the sample board,
# by real input through station_driver (this edition hides the Test Data
# menu). The brand stays CORVANE (a new machine's first choice), "Auto View"
# is ticked with the mouse, OK, and the shared save dialog takes a name typed
# without an extension: the ".DAT" file is written, begins with the board
# name and the point count, and Auto View opens it in the text viewer (here
# a stand-in for xdg-open that notes the file it is given). Alt+X ends the
# station with exit status 0.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
source "$(dirname "$0")/smoke-lib.sh"

# The desktop's opener, as the station starts it for the text editor.
mkdir -p "$work/viewer" "$work/out"
cat >"$work/viewer/xdg-open" <<STANDIN
#!/bin/sh
printf '%s\n' "\$@" >>"$work/viewed.log"
STANDIN
chmod +x "$work/viewer/xdg-open"
export PATH="$work/viewer:$PATH"

bash "$seed" "$sample" >/dev/null || fail "the sample board could not be put into the data folder"
start_driver 'C:\WinQrnX.qzl\DEMO' Dedicate
confirm_layers
dialog="$(wait_window 'Test Porgram\.\.\.')" || fail "no options dialog"
settle

click_in "$dialog" 264 102   # Auto View
settle
shot options
[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/options.png" "$WQ_SMOKE_KEEP"
click_in "$dialog" 149 454   # OK

wait_dedicated_save "$dialog"
save_dedicated_as "$work/out/PROG"

data="$work/out/PROG.DAT"
wait_for file_filled "$work/viewed.log"
[ -f "$data" ] || fail "no PROG.DAT in the folder typed"
head -c 25 "$data" | grep -qxF 'BOARD:=  PROG            ' || fail "the data do not begin with the board name: $(head -c 40 "$data" | od -c)"
total="$(sed -n '2s/^TOTAL:=  \([0-9]*\) *\r$/\1/p' "$data")"
[ -n "$total" ] && [ "$total" -gt 0 ] || fail "no point count on the second line"
[ "$(cat "$work/viewed.log" 2>/dev/null)" = "$data" ] || fail "Auto View opened \"$(cat "$work/viewed.log" 2>/dev/null)\", not $data"
xdotool search --onlyvisible --name '^Error Message$' >/dev/null 2>&1 && fail "a message box came"
shot written

main="$(wait_window "$title")" || fail "no main window"
end_station "$main"
echo "$data: $total points, opened in the text viewer"
echo "1 passed, 0 failed"

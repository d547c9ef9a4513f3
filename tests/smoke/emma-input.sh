#!/usr/bin/env bash
# An IPC-D-356 netlist of a CAD tool through the Input command's EMMA entry,
# by real input: this edition hides every entry of the command, so
# station_driver opens the sample board and runs the APS input. In the input
# dialog Tab reaches the format list, fifteen Downs pick "EMMA Data (*.IPC)"
# (the sixteenth format), and a netlist whose nets have a CAD tool's names
# (GND, TP9_NET: no number after "NET") is typed in. The reader finds no
# point of an EMMA tester: its box says so (the station's "Error...
# <<Total=0>>", captioned with its name), the board's APS file stays as it
# was, and Alt+X ends the station at once with exit status 0, asking nothing:
# no data changed.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
source "$(dirname "$0")/smoke-lib.sh"

bash "$seed" "$sample" >/dev/null || fail "the sample board could not be put into the data folder"
board="$WQZQRNX_DRIVES/c/WinQrnX.qzl/DEMO"
cp "$board/ApsW.QRN" "$work/ApsW.before" || fail "the board's APS file could not be kept"
{
  printf 'P  UNITS CUST 0\r\n'
  printf '327TP9_NET          TP9   -1          A01X+000100Y+000100X0100Y0100R000 S2\r\n'
  printf '317GND              J1    -1    D0400PA00X+000400Y+000400X0500Y0500R000 S0\r\n'
  printf '999\r\n'
} >"$board/NETLIST.IPC"

start_driver 'C:\WinQrnX.qzl\DEMO' InputAps
main="$(wait_window "$title")" || fail "no main window"
confirm_layers
dialog="$(wait_window 'Load APS Data')" || fail "no input dialog"
settle

before="$(visible_windows)"
choose_input_files "$dialog" 15 NETLIST.IPC
# shellcheck disable=SC2086 # one window id a word
box="$("$window_wait" new "$wait_limit" "$station" $before 2>/dev/null)" || fail "no box after the import"
settle
keep box
# "Error... <<Total=0>>" comes in a box of the station's own name; another
# format's reader, or a file it could not open, says so under "Error Message".
caption="$(xdotool getwindowname "$box" 2>/dev/null)"
[ "$caption" = 'WQzQrnX' ] || fail "the box after the import is \"$caption\", not the reader's count of no point"
answer_window "$box" key Return
box_gone() { ! visible_windows | grep -qx "$box"; }
await "the box closing" box_gone
cmp -s "$board/ApsW.QRN" "$work/ApsW.before" || fail "the board's APS file changed"

# Alt+X: the station ends, or a question comes that must not.
before="$(visible_windows)"
answer_window "$main" key alt+x
asked=""
ended_or_asked() {
  station_ended && return 0
  # shellcheck disable=SC2086 # one window id a word
  asked="$("$window_wait" new 0 "$station" $before 2>/dev/null)"
}
wait_for ended_or_asked || fail "Alt+X did not end the station"
[ -z "$asked" ] || fail "Alt+X asked \"$(xdotool getwindowname "$asked" 2>/dev/null)\" though nothing changed"
wait_exit "Alt+X did not end the station"
echo "ended by Alt+X with status 0, nothing asked"
echo "1 passed, 0 failed"

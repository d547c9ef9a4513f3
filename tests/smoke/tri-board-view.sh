#!/usr/bin/env bash
# The TRI board view of the sample board: Test Data > Test Porgram...(ICT)
# through the driver (this edition hides the menu), its entry
# "TRI-BoardView (*.ASC)" chosen and a name typed by real input. The box
# titled "TRI - Board View" that lists the five files comes without an error
# box, is shot (kept in WQ_SMOKE_KEEP when set) and closed by real input; the
# five files lie in the folder TR518 of the board folder with CR LF line
# ends, and nothing is written under the chosen name. Alt+X ends the station.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
source "$(dirname "$0")/smoke-lib.sh"

bash "$seed" "$sample" >/dev/null || fail "the sample board could not be put into the data folder"
view="$WQZQRNX_DRIVES/c/WinQrnX.qzl/DEMO/TR518"

start_driver 'C:\WinQrnX.qzl\DEMO' TestProgram2
confirm_layers
main="$(wait_window "$title")" || fail "no main window"
dialog="$(wait_window 'Test Porgram\.\.\.\(ICT\)')" || fail "no save dialog"
settle
# Six entries down from the first: TRI-BoardView.
choose_test_program_file "$dialog" 6 VIEW
box="$(wait_window 'TRI - Board View')" || fail "no box listing the files"
settle
shot box
[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/box.png" "$WQ_SMOKE_KEEP"
xdotool search --onlyvisible --name '^Error Message$' >/dev/null 2>&1 && fail "an error box came"
answer_window "$box" key Return
wait_gone 'TRI - Board View' || fail "Enter left the box open"
settle

for f in FORMAT NAILS NETS PINS PARTS; do
  [ -s "$view/$f.ASC" ] || fail "no $f.ASC in TR518: $(ls "$view" 2>&1)"
  grep -q $'\r$' "$view/$f.ASC" || fail "$f.ASC has no CR LF line ends"
done
grep -q 'Board Outline Contour' "$view/FORMAT.ASC" || fail "FORMAT.ASC has no outline head"
ls "$view/.." | grep -qi '^VIEW' && fail "a file was written under the chosen name: $(ls "$view/..")"
nails="$(grep -c '^\$' "$view/NAILS.ASC")"
parts="$(grep -c '^Part ' "$view/PINS.ASC")"
nets="$(grep -c '^#' "$view/NETS.ASC")"
[ "$nails" -gt 1 ] || fail "NAILS.ASC lists $nails nails"
[ "$nets" -gt 0 ] || fail "NETS.ASC lists no net"
[ "$parts" -gt 0 ] || fail "PINS.ASC lists no part"

echo "nails: $nails, nets: $nets, parts: $parts"
end_station "$main"
echo "1 passed, 0 failed"

#!/usr/bin/env bash
# Test Data > Test Porgram...(ICT) on the sample board through the driver
# (this edition hides the Test Data menu): in the save dialog the entry
# "TRI-TR518A (*.DAT)" is chosen and a name typed by real input. The ".ITP"
# program, the short-group pair in TR518A and the converter's call (a
# recording stand-in for Vorta2Test.EXE) are there, no error box came, and
# Alt+X ends the station.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
source "$(dirname "$0")/smoke-lib.sh"

bash "$seed" "$sample" >/dev/null || fail "the sample board could not be put into the data folder"
board="$WQZQRNX_DRIVES/c/WinQrnX.qzl/DEMO"
mkdir -p "$work/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >"%s"\n' "$work/converter.txt" >"$work/bin/vorta2test"
chmod +x "$work/bin/vorta2test"
export PATH="$work/bin:$PATH"

start_driver 'C:\WinQrnX.qzl\DEMO' TestProgram2
confirm_layers
main="$(wait_window "$title")" || fail "no main window"
dialog="$(wait_window 'Test Porgram\.\.\.\(ICT\)')" || fail "no save dialog"
settle
# Five entries down from the first: TRI-TR518A.
choose_test_program_file "$dialog" 5 TRIA
[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/types.png" "$WQ_SMOKE_KEEP"
wait_for file_filled "$work/converter.txt"
settle
xdotool search --onlyvisible --name '^Error Message$' >/dev/null 2>&1 && fail "an error box came"

[ -s "$board/TRIA.ITP" ] || fail "no TRIA.ITP: $(ls "$board")"
for f in TRIA.SPG TRIA.SPG2; do
  [ -f "$board/TR518A/$f" ] || fail "no $f in TR518A: $(ls "$board/TR518A" 2>&1)"
done
grep -q '^ No: SPG /net= chnb' "$board/TR518A/TRIA.SPG2" || fail "the listing has no head"
[ -s "$work/converter.txt" ] || fail "the converter was not started"
mapfile -t args <"$work/converter.txt"
[ "${#args[@]}" -eq 4 ] || fail "the converter got ${#args[@]} arguments: ${args[*]}"
[ "${args[0]}" = "TR518A" ] || fail "model ${args[0]}"
[[ "${args[1]}" == *'\TRIA.ITP' ]] || fail "program ${args[1]}"
[[ "${args[3]}" == *'\TRIA.DAT' ]] || fail "chosen file ${args[3]}"

echo "groups: $(grep -c '^SPG' "$board/TR518A/TRIA.SPG"); converter: ${args[*]}"
end_station "$main"
echo "1 passed, 0 failed"

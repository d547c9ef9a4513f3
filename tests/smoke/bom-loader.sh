#!/usr/bin/env bash
# The spreadsheet BOM loader by real input: a hand-written two-sheet
# workbook saved as ".xls" by LibreOffice Calc is shown by a small driver as
# the BOM window shows it; the loader shows the first sheet, the guessed
# settings (parts in C, values in D, from row 3) and the BOM text; typing
# another contents column rebuilds the text; OK leaves with Tag 1 and no
# private folder of the conversion is left.
set -uo pipefail
program="$1"
fixture="$2"
source "$(dirname "$0")/smoke-lib.sh"

export TMPDIR="$work/tmp"
mkdir -p "$TMPDIR"
soffice --headless --norestore "-env:UserInstallation=file://$work/profile" --convert-to xls \
  --outdir "$work" "$fixture" >"$work/convert.log" 2>&1 || fail "the workbook could not be made"
workbook="$work/bom-two-sheets.xls"
[ -f "$workbook" ] || fail "no workbook was written"

"$program" "$workbook" >"$work/station.log" 2>&1 &
station=$!
window="$(wait_window 'Load BOM Data')" || fail "the loader did not show"
# The last line the driver wrote for the event named. The guess already
# told each setting it changed: a change typed later is awaited until its
# own line holds what is expected.
state() { grep "^$1:" "$work/station.log" | tail -n 1; }
expect_state() {
  local line
  state_holds() { line="$(state "$1")"; [[ "$line" == *"$2"* ]]; }
  wait_for state_holds "$1" "$2" || fail "after '$1' the loader holds '$line', not '$2'"
}
# The loader shows (and paints) while LibreOffice reads the workbook, which
# may take up to its limit of 120 s.
wait_for grep -q '^shown:' "$work/station.log" || fail "the loader read no sheet"
expect_state shown "PartsCol C; PartSpaceMark ,; ContentCol D; ContentSpaceMark ,; StartRow 3; ContentPosition 0;"
expect_state shown "text R1         10K|R2         10K|R3         4.7K [Ohm]|C5         0.1UF \"X7R\"|U1         LM358"
settle
keep loaded

# On a 1280 x 800 screen the loader is 1216 x 720: the pane starts 946 from
# its left and is 524 high; the settings panel lies 16 below it, with the
# contents column's box 96 from its left in its second row, and OK lies 32
# right of the pane's left edge and 130 below the pane's top.
click_in "$window" 1060 590
xdotool key ctrl+a
xdotool type --delay 50 B
expect_state "after ContentCol" "ContentCol B;"
expect_state "after ContentCol" "text R1         2.00|R2         2.00|R3         1.00|C5         1.00|U1         1.00"
settle
keep rebuilt
[ "$(compare -metric AE "$work/loaded.png" "$work/rebuilt.png" null: 2>&1 | cut -d' ' -f1)" -gt 0 ] ||
  fail "the screen did not change with the rebuilt text"

click_in "$window" 1015 666
wait_exit "OK did not close the loader"
grep -q "^loader closed with Tag 1$" "$work/station.log" || fail "OK did not give Tag 1"
[ -z "$(ls -A "$TMPDIR")" ] || fail "the conversion left $(ls "$TMPDIR")"
echo "loader shown, rebuilt and left by OK"

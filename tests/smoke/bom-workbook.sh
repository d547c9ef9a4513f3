#!/usr/bin/env bash
# A workbook by real input, from the work window of a small driver that
# calls RdCad for a copy of the sample board: LibreOffice Calc writes an
# ".xlsx" from a small CSV, Load BOM picks it, the spreadsheet BOM loader
# shows its first sheet, OK gives its BOM text to the BOM window, Data Trans
# and OK write the contents into the work grid, and Save QRN writes them
# into the board's parts point file; no private folder of the conversion is
# left.
set -uo pipefail
program="$1"
sample="$2"
source "$(dirname "$0")/smoke-lib.sh"

export TMPDIR="$work/tmp"
mkdir -p "$TMPDIR" "$work/books"
printf 'Designator,Value\n"R1.1,R1.2",22K\n"C1.1,C1.2",0.1UF\n' >"$work/books/bom.csv"
soffice --headless --norestore "-env:UserInstallation=file://$work/profile" --convert-to xlsx \
  --outdir "$work/books" "$work/books/bom.csv" >"$work/convert.log" 2>&1 || fail "the workbook could not be made"
workbook="$work/books/bom.xlsx"
[ -f "$workbook" ] || fail "no workbook was written"

board="$WQZQRNX_DRIVES/c/WinQrnX.qzl/DEMO"
open_bom_window "$program" "$sample" "$workbook" loader
grep -q '0\.1UF' "$board/PartsW.QRN" && fail "the sample already holds the workbook's contents"
# The loader's text went into the pane: its lines differ from an empty pane.
pane="300x150+$((X + WIDTH - 340))+$((Y + 5))"
[ "$(count_in read "$pane" '#000000')" -gt 100 ] || fail "the BOM window's pane shows no text"

convert_bom_and_save bom.xlsx
for contents in '22K' '0\.1UF'; do
  [ "$(grep -ao "$contents" "$board/PartsW.QRN" | wc -l)" -eq 2 ] ||
    fail "the parts point file does not give two pins '$contents'"
done
[ -z "$(ls -A "$TMPDIR")" ] || fail "the conversion left $(ls "$TMPDIR")"
echo "the workbook read by the loader, R1 and C1 written with its contents, saved"

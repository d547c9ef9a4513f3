#!/usr/bin/env bash
# The BOM conversion by real input, from the work window of a small driver
# that calls RdCad for a copy of the sample board: Load BOM reads a BOM that
# lists a part the board lacks, Data Trans fills the grid without a
# question, OK writes the BOM's contents into the work grid, and
# Save QRN writes them into the board's parts point file and leaves the work
# window with the result 1.
set -uo pipefail
program="$1"
sample="$2"
bom="$3"
source "$(dirname "$0")/smoke-lib.sh"

board="$WQZQRNX_DRIVES/c/WinQrnX.qzl/DEMO"
open_bom_window "$program" "$sample" "$bom"
grep -q '0\.1U/50V' "$board/PartsW.QRN" && fail "the sample already holds the BOM's contents"

convert_bom_and_save "$(basename "$bom")"
for contents in '22K' '0\.1U/50V'; do
  [ "$(grep -ao "$contents" "$board/PartsW.QRN" | wc -l)" -eq 2 ] ||
    fail "the parts point file does not give two pins '$contents'"
done
grep -aq 'R99' "$board/PartsW.QRN" && fail "the part the board lacks reached the parts point file"
echo "the grid filled, R1 and C1 written with the BOM's contents, saved"

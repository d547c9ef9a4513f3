#!/usr/bin/env bash
# The Forever two-point table of the sample board through the driver, with a
# definition file whose second pair names a channel no point has: the box
# that names the report is closed by real input, the report goes to the text
# editor (a stand-in that notes its files), and the Forever file holds no row.
# Alt+X ends the station.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
source "$(dirname "$0")/smoke-lib.sh"

bash "$seed" "$sample" >/dev/null || fail "the sample board could not be put into the data folder"
data="$WQZQRNX_DRIVES/c/WinQrnX.qzl"
printf '/ 34 - 36\r\n/ 40 - 9999\r\n' >"$data/FOREVER.UGO"

mkdir -p "$work/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >>"%s"\n' "$work/opened.txt" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"

start_driver 'C:\WinQrnX.qzl\DEMO' ForeverTwoPoint
confirm_layers
main="$(wait_window "$title")" || fail "no main window"
box="$(wait_window 'Warning Message')" || fail "no box naming the report"
settle
shot box
[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/box.png" "$WQ_SMOKE_KEEP"
answer_window "$box" key Return
wait_gone 'Warning Message' || fail "Enter left the box open"
settle

report="$data/FOREVER/Forever_Report.txt"
[ -f "$report" ] || fail "no report"
grep -q '^/ 40 - 9999   ( 9999 )' "$report" || fail "the report lists no missing channel: $(cat "$report")"
grep -q '^Not Found Point :' "$report" || fail "no Not Found section"
wait_for file_filled "$work/opened.txt"
grep -q 'Forever_Report.txt$' "$work/opened.txt" 2>/dev/null || fail "the report was not opened in the editor"
[ ! -s "$data/FOREVER/FOREVER.FAT" ] || fail "rows were appended: $(cat "$data/FOREVER/FOREVER.FAT")"

echo "report: $(tr -d '\r' <"$report" | tr '\n' '|')"
end_station "$main"
echo "1 passed, 0 failed"

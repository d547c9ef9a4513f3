#!/usr/bin/env bash
# Network Comparing on a copy of the sample board with one short and one
# open: the pin under channel 36 carries a net of its own, so APS net 2
# meets two parts nets (channels 34 and 36), and the test point of channel 40
# carries a net of its own, so parts net 2 meets two APS nets (channels 34
# and 40). station_driver runs the command of the hidden Edit menu; the box
# under its caption is closed by real input, the report goes to the text
# editor (a stand-in that notes its files) and the channel list to the Key
# In window: Down in the board window then locates 34+36 and 34+40 in turn.
# Alt+X ends the station.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
source "$(dirname "$0")/smoke-lib.sh"

bash "$seed" "$sample" >/dev/null || fail "the sample board could not be put into the data folder"
board="$WQZQRNX_DRIVES/c/WinQrnX.qzl/DEMO"

# set_net FILE RECORD NET: the net (at +4 of its record) of one point,
# little-endian.
set_net() {
  printf "$(printf '\\x%02x\\x%02x\\x%02x\\x%02x' $(($3 & 255)) $(($3 >> 8 & 255)) $(($3 >> 16 & 255)) $(($3 >> 24 & 255)))" |
    dd of="$1" bs=1 seek="$(record_at "$2" 4)" conv=notrunc status=none
}
set_net "$board/PartsW.QRN" 51 30   # R8.2, under channel 36
set_net "$board/ApsW.QRN" 39 31     # channel 40, on R10.2

# The desktop's opener, which stands in for the text editor, notes its files.
mkdir -p "$work/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >>"%s"\n' "$work/opened.txt" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"

start_driver 'C:\WinQrnX.qzl\DEMO' NetCompare
confirm_layers
main="$(wait_window "$title")" || fail "no main window"
box="$(wait_window 'Network Comparing\.\.\.')" || fail "no box under the command's caption"
settle
keep box
answer_window "$box" key Return
wait_gone 'Network Comparing\.\.\.' || fail "Enter left the box open"
settle

[ "$(cat "$board/NET_CHNB.NER")" = "$(printf '34+36\r\n34+40\r')" ] ||
  fail "NET_CHNB.NER holds $(od -c "$board/NET_CHNB.NER" | head -3)"
[ "$(cat "$board/NET_PART.NER")" = "$(printf 'R7.2+R8.2\r\nR7.2\r')" ] ||
  fail "NET_PART.NER holds $(od -c "$board/NET_PART.NER" | head -3)"
grep -q 'Shorted Aps Net#2 ( Chnb = 34 )' "$board/COMPARE_NET.TXT" || fail "the report names no short"
grep -q 'Opened Aps Net#2,31' "$board/COMPARE_NET.TXT" || fail "the report names no open"
wait_for file_filled "$work/opened.txt"
grep -q 'COMPARE_NET.TXT$' "$work/opened.txt" 2>/dev/null || fail "the report was not opened in the editor"

eval "$(xdotool getwindowgeometry --shell "$main")"
mx=$X my=$Y

# The board view takes the keys under the cursor.
xdotool mousemove --sync $((mx + 400)) $((my + 400))
settle
shot compared
titles compared
step=0
for key in Down Down Down; do
  step=$((step + 1))
  xdotool key "$key"
  settle
  shot "step$step"
  titles "step$step"
done
[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/step1.png" "$WQ_SMOKE_KEEP"
[ "$(titles_differ compared step1)" -gt 50 ] || fail "Down located nothing"
[ "$(titles_differ step1 step2)" -gt 50 ] || fail "the second Down did not locate the second pair"
[ "$(titles_differ step1 step3)" -lt 10 ] || fail "Down past the last pair did not come back to the first"
expect_marked_pad step1

echo "marked $marked pixels; editor opened $(wc -l <"$work/opened.txt") file(s)"
end_station "$main"
echo "1 passed, 0 failed"

#!/usr/bin/env bash
# The net commands on the sample board by real input. With the traces drawn
# (F4): Ctrl+J and net 11 highlight the net; Ctrl+Del (Disable Net) with 11
# gives the net's traces in the top layer file the number -11, the next
# Ctrl+Del lists 11, a double click on it and OK turn it on again, and 11
# with Delete takes its traces out of the file and the picture. After Del
# and Ctrl+clicks on two different nets, Merge Net in the pop-up menu asks
# and, answered Yes, leaves one net fewer in the layer files. Alt+X ends the
# station.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
source "$(dirname "$0")/smoke-lib.sh"
source "$(dirname "$0")/board-pixels.sh"

net=11
board="$WQZQRNX_DRIVES/c/WinQrnX.qzl/DEMO"

# Records of a layer file, one a line: kind and net (records of 40 bytes
# from offset 64 up to the end offset at 12, the net at +32).
records() {
  local end
  end="$(od -An -t d4 -j 12 -N 4 "$1" | tr -d ' ')"
  od -An -v -t d4 -w40 -j 64 -N $((end - 64)) "$1" | awk '{ print ($1 % 65536 + 65536) % 65536, $9 }'
}
# count_lines FILE NET: line records (kind 9) of that net number.
count_lines() { records "$1" | awk -v n="$2" '$1 == 9 && $2 == n' | wc -l; }
count_flashes() { records "$1" | awk -v n="$2" '$1 == 11 && $2 == n' | wc -l; }
# Different positive nets of both outer layers.
net_count() { { records "$board/TOP/QRNW.QZL"; records "$board/BOTTOM/QRNW.QZL"; } | awk '$2 > 0 { print $2 }' | sort -u | wc -l; }

# Ctrl+Del and the Disable Net dialog; sets dialog.
open_disable_net() {
  answer_window "$main" key ctrl+Delete
  dialog="$(wait_window 'Disable Net\.\.\.')" || fail "Ctrl+Del opened no Disable Net dialog"
  settle
}
# The dialog's OK (client 58, 299) and its closing.
disable_net_ok() {
  click_in "$dialog" 58 299
  wait_gone 'Disable Net\.\.\.' || fail "OK left the Disable Net dialog open"
  settle
}
type_net() {
  xdotool key ctrl+a
  xdotool type --delay 20 "$1"
}

bash "$seed" "$sample" >/dev/null || fail "the sample board could not be put into the data folder"
top="$board/TOP/QRNW.QZL"
[ -f "$top" ] || fail "no top layer in $board"
start_station
main="$(wait_window "$title")" || fail "no main window"
open_sample_board "$main"
home="$(wait_colour "$copper" 2000)"
[ "$home" -gt 2000 ] || fail "the board was not drawn ($home pixels)"
board_area "$main"
# The main window takes the focus back from the layer dialog.
answer_window "$main" key F4
lines="$(wait_colour "$copper" $((home + 500)))"
[ "$lines" -gt $((home + 500)) ] || fail "F4 drew no traces ($home -> $lines pixels)"
settle
shot traces
before="$(in_board traces "$highlight")"
traced="$(in_board traces "$copper")"
tracks="$(count_lines "$top" "$net")"
pads="$(count_flashes "$top" "$net")"
[ "$tracks" -gt 0 ] && [ "$pads" -gt 0 ] || fail "net $net has no traces or pads in the top layer ($tracks, $pads)"

# Select View Net.
xdotool key ctrl+j
ask="$(wait_window 'Select View Net')" || fail "Ctrl+J asked for no net"
settle
answer_window "$ask" type --delay 20 "$net"
xdotool key Return
wait_gone 'Select View Net' || fail "Enter left the net question open"
settle
shot selected
selected="$(in_board selected "$highlight")"
[ "$selected" -gt $((before + 100)) ] || fail "Select View Net highlighted nothing ($before -> $selected)"
xdotool key Delete
settle

# Disable, list, enable again, delete.
open_disable_net
type_net "$net"
disable_net_ok
[ "$(count_lines "$top" "-$net")" -eq "$tracks" ] || fail "the net's traces were not disabled: $(count_lines "$top" "-$net") of $tracks"
[ "$(count_flashes "$top" "$net")" -eq "$pads" ] || fail "disabling changed the net's pads"

open_disable_net
shot listed
eval "$(xdotool getwindowgeometry --shell "$dialog")"
convert "$work/listed.png" -crop "180x20+$((X + 8))+$((Y + 124))" +repage -colorspace Gray -threshold 50% "$work/list.png"
listed="$(count_colour "$work/list.png" '#000000')"
[ "$listed" -gt 10 ] || fail "the dialog lists no disabled net ($listed dark pixels)"
xdotool mousemove --sync $((X + 22)) $((Y + 132)) click --repeat 2 --delay 80 1
settle
shot picked
disable_net_ok
[ "$(count_lines "$top" "$net")" -eq "$tracks" ] || fail "the listed net was not enabled again: $(count_lines "$top" "$net") of $tracks"

open_disable_net
type_net "$net"
click_in "$dialog" 14 68    # Delete
settle
disable_net_ok
remaining="$(( $(count_lines "$top" "$net") + $(count_lines "$top" "-$net") ))"
[ "$remaining" -eq 0 ] || fail "Delete left $remaining of the net's traces"
[ "$(count_flashes "$top" "$net")" -eq "$pads" ] || fail "Delete took the net's pads"
shot deleted
gone="$(in_board deleted "$copper")"
[ "$gone" -lt "$traced" ] || fail "the deleted traces are still drawn ($traced -> $gone copper pixels)"

# Merge Net after two Show Net clicks.
xdotool key Home
settle
nets="$(net_count)"
shot merge-home
read -r ax ay <<<"$(inner_pixel merge-home "" 4)"
[ -n "${ax:-}" ] || fail "no copper for the first Show Net click"
ctrl_click "$ax" "$ay"
settle
shot first
read -r bx2 by2 <<<"$(inner_pixel first "" 4)"
[ -n "${bx2:-}" ] || fail "no copper outside the first net"
ctrl_click "$bx2" "$by2"
settle
popup_in "$main" 400 300 || fail "a right click on the board opened no menu"
# Display Layer Select, Reverse H, Reverse V, Close Show Net, Unit Switch,
# Go Home, Fresh, View Net, Merge Net.
xdotool key --delay 50 Down Down Down Down Down Down Down Down Down
settle
shot popup
xdotool key Return
question="$(wait_window 'Merge Net \.\.\.')" || fail "Merge Net asked nothing"
settle
shot question
answer_window "$question" key y
wait_gone 'Merge Net \.\.\.' || fail "Yes left the question open"
settle
merged="$(net_count)"
[ "$merged" -eq $((nets - 1)) ] || fail "Merge Net left $merged of $nets nets"

[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/question.png" "$WQ_SMOKE_KEEP"
echo "net $net: $selected highlighted pixels; $tracks traces disabled, listed, enabled and deleted ($traced -> $gone copper pixels); merge: $nets -> $merged nets"
end_station "$main"
echo "1 passed, 0 failed"

#!/usr/bin/env bash
# Test Data > Edit ZPC931.INI on the sample board, by real input through
# station_driver (this edition hides the Test Data menu), with a parts-range
# file in place: the dialog shows the file's rows in columns tinted by kind;
# a cell typed over with the keyboard, Sort, Save (its box answered) and
# Exit, which asks nothing after the save. The file then holds the sorted
# rows with the typed value. Alt+X ends the station with exit status 0.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
source "$(dirname "$0")/smoke-lib.sh"

ini="$WQZQRNX_DRIVES/c/MERVEL/OUTEST.REF/Zpc931.INI"
mkdir -p "$(dirname "$ini")"
printf '%s\r\n' '//Use_Zpc931.INI:=False' '//Parts Act Unit Mode Rng' '//----- --- ---- ---- ---' \
  'R1  10K  OHM' 'C2  2P' 'C10  10P  F  M1  R3' >"$ini"

bash "$seed" "$sample" >/dev/null || fail "the sample board could not be put into the data folder"
start_driver 'C:\WinQrnX.qzl\DEMO' EditZpc931ini
confirm_layers
dialog="$(wait_window 'Edit ZPC931\.INI')" || fail "no editor under the item's caption"
settle
eval "$(xdotool getwindowgeometry --shell "$dialog")"
# Save in the middle of the dialog's bottom row, Sort and Exit a step either side.
save_x=$((WIDTH / 2)) buttons_y=352
shot loaded
[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/loaded.png" "$WQ_SMOKE_KEEP"

# The tints over the white cells: Part, Act(Content) and Unit, Mode and Rng.
area="${WIDTH}x${HEIGHT}+${X}+${Y}"
part="$(count_in loaded "$area" '#F0DCF0')"
values="$(count_in loaded "$area" '#DCF0F0')"
modes="$(count_in loaded "$area" '#F0F0B4')"
[ "$part" -gt 2000 ] && [ "$values" -gt 4000 ] && [ "$modes" -gt 4000 ] ||
  fail "the columns are not tinted: part $part, values $values, mode and range $modes"

# The Part column's tinted box gives the cells' places: row 2 of the next column.
convert "$work/loaded.png" -crop "$area" +repage -fill black +opaque '#F0DCF0' "$work/part.png"
read -r pw ph px py < <(convert "$work/part.png" -format '%@' info: | tr 'x+' '  ')
[ -n "$py" ] || fail "no Part column found"
row_height=25
click_in "$dialog" $((px + pw + 12)) $((py + row_height + row_height / 2))
xdotool type --delay 50 '22P'
xdotool key Return
settle

click_in "$dialog" $((save_x - 141)) $buttons_y   # Sort
settle
shot sorted
click_in "$dialog" $save_x $buttons_y  # Save
saved="$(wait_window ' Data Save To File ')" || fail "Save showed no box"
settle
shot saved
answer_window "$saved" key Return
wait_gone ' Data Save To File ' || fail "the save box stayed open"

expected="$(printf '%s\r\n' '//Use_Zpc931.INI:=False' '//Parts Act Unit Mode Rng' '//----- --- ---- ---- ---' \
  'C10  10P  F  M1  R3' 'C2  22P' 'R1  10K  OHM')"
[ "$(cat "$ini")" = "$expected" ] || fail "the file holds $(od -c "$ini" | head -20)"

click_in "$dialog" $((save_x + 141)) $buttons_y  # Exit
wait_gone 'Edit ZPC931\.INI' || fail "Exit left the editor open"
xdotool search --onlyvisible --name '^Message\.\.\.$' >/dev/null 2>&1 && fail "Exit asked after the save"

main="$(wait_window "$title")" || fail "no main window"
end_station "$main"
echo "loaded: tints $part/$values/$modes pixels; typed, sorted and saved: $(tr -d '\r' <"$ini" | tail -n 3 | paste -sd '|')"
echo "1 passed, 0 failed"

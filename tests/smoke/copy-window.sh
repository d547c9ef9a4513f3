#!/usr/bin/env bash
# File > Copy Active Top Window in the real station by real input, with the
# sample board open: the save dialog's title names the command and the main
# window's caption cut to 20 characters; "shot" typed in it writes SHOT.JPG
# in the folder the dialog opens in (the station's working folder). The
# picture is the main window's client area: a width that is a multiple of 4
# and the top layer's pads in aqua (yellow would mean red and blue swapped).
# Alt+X ends the station.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
source "$(dirname "$0")/smoke-lib.sh"

bash "$seed" "$sample" >/dev/null || fail "the sample board could not be put into the data folder"
mkdir -p "$work/pictures"
cd "$work/pictures" || fail "no pictures folder"
start_station
main="$(wait_window "$title")" || fail "no main window"
open_sample_board "$main"
top="$(wait_colour '#00FFFF' 2000)"
[ "$top" -gt 2000 ] || fail "the board was not drawn ($top pixels)"

# File (the board window's, merged into the bar), then Up from the first item
# wraps to Exit and Up again reaches Copy Active Top Window.
open_menu "$main" alt+f || fail "Alt+F opened no File menu"
xdotool key Up Up Return
dialog="$(wait_window 'Copy Active Top Window \[ .* \]')" || fail "no save dialog from the File menu"
dialog_title="$(xdotool getwindowname "$dialog")"
[ "$dialog_title" = "Copy Active Top Window [ QZ-QrnX PCB Repairin.... ]" ] ||
  fail "the dialog is titled \"$dialog_title\""
settle
answer_window "$dialog" type --delay 20 "shot"
xdotool key Return
wait_gone 'Copy Active Top Window \[ .* \]' || fail "the save dialog stayed open"
wait_for file_filled "$work/pictures/SHOT.JPG" || fail "no SHOT.JPG in the dialog's folder: $(ls "$work/pictures")"

convert "$work/pictures/SHOT.JPG" "$work/shot.png" || fail "SHOT.JPG is no picture"
read -r width height < <(identify -format '%w %h' "$work/shot.png")
[ $((width % 4)) -eq 0 ] || fail "the picture is $width pixels wide"
# JPEG moves colours a little: count what lies near aqua and near yellow.
convert "$work/shot.png" -fuzz 12% -fill '#00FFFF' -opaque '#00FFFF' -fill '#FFFF00' -opaque '#FFFF00' \
  "$work/snapped.png"
aqua="$(count_colour "$work/snapped.png" '#00FFFF')"
yellow="$(count_colour "$work/snapped.png" '#FFFF00')"
[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/shot.png" "$WQ_SMOKE_KEEP"
[ "$aqua" -gt 2000 ] || fail "the picture holds no board ($aqua aqua pixels)"
[ "$yellow" -lt 100 ] || fail "the picture's colours are swapped ($yellow yellow pixels)"
echo "dialog \"$dialog_title\"; SHOT.JPG ${width}x${height}, $aqua aqua and $yellow yellow pixels"
end_station "$main"
echo "1 passed, 0 failed"

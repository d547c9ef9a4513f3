#!/usr/bin/env bash
# Pack and unpack the way a user does, with Debian's archivers behind the
# station's: the sample board opened, a right click on the UnPack tool
# button packs it through the layer dialog and the save dialog as
# COPY1.CAB; a left click unpacks that cabinet through the open dialog,
# which opens in the cabinet's folder, and the board window then shows the
# copy, C:\WINQRNX.QZL\COPY1, with the sample's copper. Then COPY1 is made
# an older version of itself (its top layer the bottom's, a layer folder the
# cabinet lacks) that holds the technician's own files (a repair note with
# its backup, a file of notes), and COPY1.CAB is unpacked over it while it
# is open: the board window closes, and the board that opens again holds
# the cabinet's board data and the older version's own files, its note shown
# in the note panel. Alt+X ends the station.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
source "$(dirname "$0")/smoke-lib.sh"

unpack_x=28 unpack_y=42   # the UnPack tool button, in the main window
data="$WQZQRNX_DRIVES/c/WinQrnX.qzl"
out="$WQZQRNX_DRIVES/c/OUT"
mkdir -p "$out"

# A click of that mouse button on the UnPack tool button, made again while
# no window of the title given comes.
click_unpack_for() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  for _ in 1 2 3; do
    eval "$(xdotool getwindowgeometry --shell "$main")"
    xdotool mousemove --sync $((X + unpack_x)) $((Y + unpack_y)) click "$1"
    window_within 5 "$2" >/dev/null && return 0
    settle   # judged at rest, as open_first_file is
    window_shown "$2" && return 0
  done
  fail "a click of button $1 on UnPack brought no \"$2\""
}
# The file dialog of that title, shot into the shot NAME, takes the native
# path typed into its name field, then Enter once a second until it is gone:
# on a busy machine the dialog may not yet know the file it is given, and
# the name completer's list, when it comes up over the dialog as one more
# window, would take the Enter (it is closed with Escape instead). Fails
# when the dialog stays open.
choose_file() {
  local dialog windows
  dialog="$(wait_window "$1")" || fail "no dialog \"$1\""
  settle
  keep "$3"
  windows="$(visible_windows)"
  answer_window "$dialog" key alt+n ctrl+a
  xdotool type --delay 10 "$2"
  for _ in $(seq 1 20); do
    settle
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    if window_came_since "$windows"; then xdotool key Escape; else xdotool key Return; fi
  done
  fail "the dialog \"$1\" stayed open"
}
# The open dialog of that title, shot into the shot NAME, opens the first
# file of the folder it shows by a double click on its row (the dialog may
# not yet take a typed name of a file just written).
open_first_file() {
  local dialog X Y WIDTH HEIGHT SCREEN WINDOW
  dialog="$(wait_window "$1")" || fail "no dialog \"$1\""
  settle
  keep "$2"
  for _ in 1 2 3; do
    eval "$(xdotool getwindowgeometry --shell "$dialog")"
    xdotool mousemove --sync $((X + 165)) $((Y + 70)) click --repeat 2 --delay 80 1
    gone_within 5 "$1" && return 0
    # Judged at rest: a double click the station takes late would otherwise
    # be made again on what lies under the dialog once it is gone.
    settle
    window_shown "$1" || return 0
  done
  fail "the dialog \"$1\" stayed open"
}
# The board window's title bar in the shot NAME, into NAME-title.png.
board_title() { convert "$work/$1.png" -crop 600x16+130+78 +repage "$work/$1-title.png"; }
# The pixels in which the UnPack tool button's caption differs between two
# shots (the lighter face of a button under the pointer is no difference).
caption_differs() {
  convert "$work/$1.png" -crop 50x20+3+32 +repage "$work/a.png"
  convert "$work/$2.png" -crop 50x20+3+32 +repage "$work/b.png"
  compare -metric AE -fuzz 25% "$work/a.png" "$work/b.png" null: 2>&1 | cut -d' ' -f1
}

bash "$seed" "$sample" >/dev/null || fail "the sample board could not be put into the data folder"
start_station
main="$(wait_window "$title")" || fail "no main window"
open_sample_board "$main"
[ "$(wait_colour '#00FFFF' 2000)" -gt 2000 ] || fail "the sample board was not drawn"
cp "$work/screen.png" "$work/sample.png"
board_title sample

click_unpack_for 3 'Select Layer\.\.\.'
confirm_layers
choose_file 'Pack' "$out/COPY1.CAB" pack
[ "$(caption_differs sample pack)" -gt 20 ] || fail "the UnPack button did not read Pack while packing"
wait_for file_filled "$out/COPY1.CAB" || fail "no cabinet COPY1.CAB after the pack"
xdotool search --onlyvisible --name '^Error Message$' >/dev/null 2>&1 && fail "an error box came after the pack"
echo "packed: $(gcab -l "$out/COPY1.CAB" | tr '\n' ' ')"

click_unpack_for 1 'UnPack'
open_first_file 'UnPack' unpack
[ "$(caption_differs sample unpack)" -lt 20 ] || fail "the UnPack button did not read UnPack again after the pack"
confirm_layers
[ -d "$data/COPY1" ] || fail "no board COPY1 in the data folder"
for layer in TOP/QRNW.QZL BOTTOM/QRNW.QZL; do
  cmp -s "$data/DEMO/$layer" "$data/COPY1/$layer" || fail "the unpacked $layer differs from the sample's"
done
copper="$(wait_colour '#00FFFF' 2000)"
settle
shot unpacked
[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/unpacked.png" "$WQ_SMOKE_KEEP"
[ "$copper" -gt 2000 ] || fail "no copper of the unpacked board on the screen ($copper pixels)"
board_title unpacked
changed="$(compare -metric AE "$work/sample-title.png" "$work/unpacked-title.png" null: 2>&1 | cut -d' ' -f1)"
[ "$changed" -gt 20 ] || fail "the board window's title did not change to the copy's ($changed pixels)"
echo "unpacked: copper $copper pixels, title $changed pixels changed"

# The files below a folder, one path a line, sorted.
files_below() { (cd "$1" && find . -type f | sed 's|^\./||' | LC_ALL=C sort); }
cabinet_files() { gcab -l "$1" | awk '{ print $1 }' | tr '\\' '/' | sed 's|^COPY1/||' | LC_ALL=C sort; }
# The older version's own files, which an unpack over it keeps.
own_files=(KeyInNoteData.bak1 KeyInNoteData.dat NOTES.TXT)
# Waits until the board folder holds exactly the cabinet's files and the
# older version's own.
wait_unpacked_files() {
  local expected
  expected="$( (cabinet_files "$out/COPY1.CAB"; printf '%s\n' "${own_files[@]}") | LC_ALL=C sort)"
  unpacked_as_expected() { [ "$(files_below "$data/COPY1")" = "$expected" ]; }
  wait_for unpacked_as_expected
}

cp "$data/COPY1/BOTTOM/QRNW.QZL" "$data/COPY1/TOP/QRNW.QZL"
mkdir -p "$data/COPY1/EXTRA"
cp "$data/COPY1/BOTTOM/QRNW.QZL" "$data/COPY1/EXTRA/QRNW.QZL"
echo "the older version's own" > "$data/COPY1/NOTES.TXT"
# A repair note as the station writes it, and its backup.
printf '%s\r\n' '*** Key In Note Data ***' '' 'OpenCheckBox:=true' 'ShortCheckBox:=false' \
  'RepairCheckBox:=true' 'ScrapCheckBox:=false' 'OpenHint:=' 'ShortHint:=' 'CheckState:=' '' \
  '=== Data_Start ===' $'1+5\tOpen\tRepair\t' '=== Data_End ===' >"$data/COPY1/KeyInNoteData.dat"
cp "$data/COPY1/KeyInNoteData.dat" "$data/COPY1/KeyInNoteData.bak1"
for f in "${own_files[@]}"; do cp "$data/COPY1/$f" "$work/$f"; done
eval "$(xdotool getwindowgeometry --shell "$main")"
mx=$X my=$Y
show_keyin_note
click_unpack_for 1 'UnPack'
open_first_file 'UnPack' unpack-again
confirm_layers
wait_unpacked_files || fail "the board folder is not the cabinet's with the older version's own files: $(files_below "$data/COPY1" | tr '\n' ' ')"
for f in "${own_files[@]}"; do cmp -s "$work/$f" "$data/COPY1/$f" || fail "$f is not the older version's"; done
cmp -s "$data/DEMO/TOP/QRNW.QZL" "$data/COPY1/TOP/QRNW.QZL" || fail "the top layer is the older version's"
[ -z "$(find "$data" -maxdepth 1 -name '.*' ! -name . -print -quit)" ] || fail "a hidden folder was left in the data folder"
copper="$(wait_colour '#00FFFF' 2000)"
settle
keep replaced
[ "$copper" -gt 2000 ] || fail "no copper of the replaced board on the screen ($copper pixels)"
[ "$(note_text replaced)" -gt 20 ] || fail "the kept note is not shown in the note panel"
echo "unpacked over the open board: $(files_below "$data/COPY1" | tr '\n' ' '); note $(note_text replaced) text pixels"
end_station "$main"
echo "1 passed, 0 failed"

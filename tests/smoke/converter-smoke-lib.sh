# Shared by the smoke scripts that convert a file chosen by keys in the
# converter library's window and open the job folder in the station. Source
# it after smoke-lib.sh, with `driver` and `station_program` set.

# The input (a file, or a folder of a set) copied to C:\DATA\<name>. This
# edition's station keeps its boards in C:\WinQrnX.qzl, the converter writes
# its jobs into C:\MERVEL\PCB: here they are one folder.
place_input() {
  local fixture="$1" name="$2"
  mkdir -p "$work/drives/c/DATA" "$work/drives/c/MERVEL/PCB"
  cp -r "$fixture" "$work/drives/c/DATA/$name"
  ln -s MERVEL/PCB "$work/drives/c/WinQrnX.qzl"
}

# read_file_by_keys DIALOG TYPE_KEY PATH BOX_TITLE: in the converter's open
# dialog (the window DIALOG), the file type picked by its first letter and
# PATH typed, up to the finish box, which is left in `box`. Should a key be
# lost on a busy display, the converter finds no file at the path, says so
# in its not-found box ("Data or File Error") and asks again: that box is
# answered and the keys go in again, up to three tries, so a converter that
# never finds the file still fails here. Any other box in place of the
# finish box fails at once, named by its title.
read_file_by_keys() {
  local dialog="$1" key="$2" path="$3" box_title="$4" try before other other_title not_found_title
  # The not-found box has no caption of its own: it takes the calling
  # program's title, or its file's name when it has none (the station's
  # title is its file's name too).
  not_found_title="$(basename "$program")"
  for try in 1 2 3; do
    # The file type list follows the file name; Home first, since an
    # earlier try has moved the list already.
    answer_window "$dialog" key Tab Home
    xdotool type --delay 20 "$key"
    xdotool key shift+Tab ctrl+a
    xdotool type --delay 10 "$path"
    before="$(visible_windows)"
    enter_until_gone 'Read File' "$dialog" || fail "the file dialog stayed open"
    # The conversion runs before its box shows.
    window_came "$before" || fail "no finish box"
    box="$(window_within 2 "$box_title")" && return 0
    other="$(comm -13 <(echo "$before") <(visible_windows) | head -n 1)"
    other_title="$(xdotool getwindowname "$other" 2>/dev/null)"
    [ -n "$other" ] && [ "$other_title" = "$not_found_title" ] ||
      fail "a box titled \"$other_title\" came in place of the finish box \"$box_title\""
    echo "try $try: the converter found no file at the typed path"
    answer_window "$other" key Return
    dialog="$(wait_window 'Read File')" || fail "no finish box, and the dialog did not ask again"
  done
  fail "no finish box after three tries"
}

# convert_by_keys TYPE_KEY NAME BOX_TITLE: the converter started, the file
# type picked by its first letter and C:\DATA\NAME typed into the open
# dialog, up to the finish box; the screen then is in convert.png and the
# box in `box`.
convert_by_keys() {
  local key="$1" name="$2" box_title="$3" dialog
  program="$driver"
  start_station
  wait_window 'External  Image Import' >/dev/null || fail "no import window"
  dialog="$(wait_window 'Read File')" || fail "the import window asked for no file"
  read_file_by_keys "$dialog" "$key" "$work/drives/c/DATA/$name" "$box_title"
  settle
  keep convert
}

# finish_conversion NAME JOB LAYER...: Return on the finish box; the call
# returns 1 with C:\DATA\NAME and the job folder C:\MERVEL\PCB\JOB, which
# holds an image file for each layer.
finish_conversion() {
  local name="$1" job="$2" layer
  shift 2
  answer_window "$box" key Return
  wait_exit "the call did not return after the finish box"
  grep -qxF "result=1 fourth=\"C:\\DATA\\$name\" fifth=\"C:\\MERVEL\\PCB\\$job\"" "$work/station.log" ||
    fail "the call returned: $(cat "$work/station.log")"
  for layer in "$@"; do
    [ -s "$work/drives/c/MERVEL/PCB/$job/$layer/QRNW.QZL" ] || fail "no layer $layer in the job folder"
  done
}

# open_converted_board LAYER_COUNT: the station started, F3 and the job
# folder in the picker; a new board has no layer list yet, so its first
# LAYER_COUNT layers are ticked in the layer dialog before OK. The main
# window is left in `main`.
open_converted_board() {
  local count="$1" layers row
  program="$station_program"
  start_station
  main="$(wait_window "$title")" || fail "no main window"
  pick_only_board "$main"
  layers="$(wait_window 'Select Layer\.\.\.')" || fail "no layer dialog"
  for ((row = 0; row < count; ++row)); do click_in "$layers" 18 $((33 + 16 * row)); done
  confirm_layers
}

# Pixels of a colour inside the board window (the swatches beside it left
# out); the screen is kept in screen.png, the board in board.png.
board_pixels() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$main")"
  shot screen
  convert "$work/screen.png" -crop "$((WIDTH - 200))x$((HEIGHT - 120))+$((X + 30))+$((Y + 80))" +repage \
    "$work/board.png" 2>/dev/null
  count_colour "$work/board.png" "$1"
}

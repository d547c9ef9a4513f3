#!/usr/bin/env bash
# File > Output on the sample board, by real input: this edition hides the
# item, so station_driver opens the board and runs the command. In the save
# dialog Tab reaches the file-type list, one Down picks "APS Data
# (*.TOP,*.BOT)", and a name typed without an extension writes the pair
# BOARD.TOP (the sample's 8 side-0 points) and BOARD.BOT (its 32 side-1
# points). The box that lists them is answered, and Alt+X ends the station
# with exit status 0.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
source "$(dirname "$0")/smoke-lib.sh"

bash "$seed" "$sample" >/dev/null || fail "the sample board could not be put into the data folder"
mkdir -p "$work/out"
start_driver 'C:\WinQrnX.qzl\DEMO' OutputFile
main="$(wait_window "$title")" || fail "no main window"
confirm_layers
dialog="$(wait_window 'Output\.\.\.')" || fail "no save dialog"
settle
choose_output_file "$dialog" 1 "$work/out/BOARD"
answer_report_box

top="$work/out/BOARD.TOP" bot="$work/out/BOARD.BOT"
[ -f "$top" ] && [ -f "$bot" ] || fail "the pair was not written: $(ls "$work/out")"
[ "$(head -c 8 "$top")" = "QZL760-A" ] || fail "BOARD.TOP has no model text"
# Each file: the header of 56 bytes, the gap that its own stamp gives, 38
# bytes a point and 2 more. The two files are written one after the other,
# so each has its own stamp (date and time codes at 40 and 42) and gap.
two_side_header_bytes=56
two_side_record_bytes=38
two_side_trailer_bytes=2
# The gap after the header of a file stamped with DATE_CODE and TIME_CODE.
stamp_gap() {
  local date_code="$1" time_code="$2" t d h
  [ "$date_code" -eq 0 ] && [ "$time_code" -eq 0 ] && { echo 0; return; }
  t=$((time_code >> 5)) d=$(((date_code - 19700) >> 5)) h=$((time_code >> 5))
  while [ "$h" -gt 5 ]; do h=$((h >> 1)); done
  echo $((t + d + h))
}
# expect_points FILE COUNT: the file's size holds COUNT points after its own gap.
expect_points() {
  local file="$1" count="$2" size date_code time_code gap
  size="$(stat -c %s "$file")"
  read -r date_code time_code <<<"$(od -An -t u2 -j 40 -N 4 "$file")"
  gap="$(stamp_gap "$date_code" "$time_code")"
  [ "$size" -eq $((two_side_header_bytes + gap + two_side_record_bytes * count + two_side_trailer_bytes)) ] ||
    fail "$(basename "$file") has $size bytes, not the $count points after the gap of $gap bytes of its stamp ($date_code, $time_code)"
  echo "$size"
}
top_size="$(expect_points "$top" 8)" bot_size="$(expect_points "$bot" 32)"

end_station "$main"
echo "BOARD.TOP $top_size bytes, BOARD.BOT $bot_size bytes"
echo "1 passed, 0 failed"

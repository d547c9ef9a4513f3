#!/usr/bin/env bash
# File > Output Gerber Image on the sample board through station_driver (this
# edition hides the item), run twice: the first run writes LAYERW.DAT and
# WHEELW.DAT into both layer folders and ends with its finish box; the second
# finds them and asks before replacing them, and Yes ("y") writes them again
# and shows the finish box once more. Alt+X ends the station with status 0.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
source "$(dirname "$0")/smoke-lib.sh"

board="$WQZQRNX_DRIVES/c/WinQrnX.qzl/DEMO"
caption='Output Gerber Image'
bash "$seed" "$sample" >/dev/null || fail "the sample board could not be put into the data folder"
start_driver 'C:\WinQrnX.qzl\DEMO' GenerateQz720DataTwice
confirm_layers

# The box of the caption other than window $1: the next box, once $1 is closed.
box_gone() {
  local box="$1"
  box_closed() { ! xdotool search --onlyvisible --name "^($caption)\$" 2>/dev/null | grep -qx "$box"; }
  wait_for box_closed
}
next_box() {
  local id="" other="$1"
  other_box() {
    id="$(xdotool search --onlyvisible --name "^($caption)\$" 2>/dev/null | grep -vx "$other" | head -n 1)"
    [ -n "$id" ] || station_ended
  }
  wait_for other_box && [ -n "$id" ] && echo "$id"
}

# Both files of every layer, whole records after their headers.
check_files() {
  local layer size wheel
  for layer in TOP BOTTOM; do
    size="$(stat -c %s "$board/$layer/LAYERW.DAT" 2>/dev/null || echo 0)"
    wheel="$(stat -c %s "$board/$layer/WHEELW.DAT" 2>/dev/null || echo 0)"
    [ "$size" -gt 128 ] && [ $(( (size - 128) % 64 )) -eq 0 ] || fail "$1: $layer/LAYERW.DAT has $size bytes"
    [ "$wheel" -ge 320 ] && [ $((wheel % 32)) -eq 0 ] || fail "$1: $layer/WHEELW.DAT has $wheel bytes"
    echo "$1: $layer LAYERW.DAT $(( (size - 128) / 64 )) records, WHEELW.DAT $((wheel / 32)) apertures"
  done
}

box="$(wait_window "$caption")" || fail "the first run showed no box"
settle
shot first
finish_height="$(height_of "$box")"
check_files "first run"
first="$(md5sum "$board/TOP/LAYERW.DAT" "$board/BOTTOM/LAYERW.DAT" | cut -d' ' -f1 | paste -sd' ')"
touch -d '2000-01-01' "$board/TOP/LAYERW.DAT" "$board/BOTTOM/WHEELW.DAT"
answer_window "$box" key Return
box_gone "$box" || fail "the finish box stayed open"

# The question: a taller box than the finish box (the two paths and the question).
question="$(next_box "$box")" || fail "the second run did not ask"
settle
shot question
question_height="$(height_of "$question")"
[ "$question_height" -gt "$finish_height" ] ||
  fail "the second box ($question_height pixels high) is no question listing files ($finish_height)"
[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/question.png" "$WQ_SMOKE_KEEP"
answer_window "$question" key y
box_gone "$question" || fail "y did not answer the question"
box="$(next_box "$question")" || fail "Yes showed no finish box"
settle
shot again
for file in TOP/LAYERW.DAT BOTTOM/WHEELW.DAT; do
  [ "$(stat -c %Y "$board/$file")" -gt 946684800 ] || fail "Yes did not replace $file"
done
check_files "after Yes"
[ "$(md5sum "$board/TOP/LAYERW.DAT" "$board/BOTTOM/LAYERW.DAT" | cut -d' ' -f1 | paste -sd' ')" = "$first" ] ||
  fail "the second run wrote other bytes"
answer_window "$box" key Return
wait_gone "$caption" || fail "the last finish box stayed open"

main="$(wait_window "$title")" || fail "no main window"
end_station "$main"
echo "1 passed, 0 failed"

#!/usr/bin/env bash
# The converter smoke scripts' typing of a file into the converter's open
# dialog (read_file_by_keys), on a private virtual display: a path with no
# file brings the converter's not-found box, which is answered and the keys
# typed again, three times, and then the script fails for want of a finish
# box; a Fabmaster set whose job folder exists already brings the overwrite
# question in place of the finish box, and the script fails at once naming
# that box's title. No is then the answer, and the call returns -1.
set -uo pipefail
driver="$1"
fixtures="$2"
program="$driver"
source "$(dirname "$0")/smoke-lib.sh"
source "$(dirname "$0")/converter-smoke-lib.sh"

place_input "$fixtures/FABMASTER/MIXED" MIXED
mkdir "$work/drives/c/MERVEL/PCB/MIXED_BV"

start_station
wait_window 'External  Image Import' >/dev/null || fail "no import window"
dialog="$(wait_window 'Read File')" || fail "the import window asked for no file"

# expect_keys_to_fail WHAT FAILURE PATH: read_file_by_keys fails, in a
# subshell of its own, with the line FAILURE.
expect_keys_to_fail() {
  local what="$1" failure="$2" path="$3" output
  output="$(catching_fail read_file_by_keys "$dialog" F "$path" 'Fabmaster Parts Data To Qrn' 2>&1)" &&
    fail "$what: the keys came to a finish box"
  grep -qxF "FAILED: $failure" <<<"$output" || fail "$what: no line \"FAILED: $failure\" in: $output"
  echo "$what: $(grep -c '^try [0-9]: the converter found no file' <<<"$output") not-found boxes answered"
}

expect_keys_to_fail "a path with no file" "no finish box after three tries" "$work/drives/c/DATA/MIXED/NOSUCH.ASC"
dialog="$(wait_window 'Read File')" || fail "the dialog did not ask again after the third not-found box"
expect_keys_to_fail "a job folder that exists" \
  'a box titled "Waring" came in place of the finish box "Fabmaster Parts Data To Qrn"' \
  "$work/drives/c/DATA/MIXED/PINS.ASC"

question="$(wait_window Waring)" || fail "the overwrite question is gone"
answer_window "$question" key Return
wait_exit "the call did not return after No to the overwrite question"
grep -qx 'result=-1 fourth="" fifth=""' "$work/station.log" || fail "the call returned: $(cat "$work/station.log")"
echo "1 passed, 0 failed"

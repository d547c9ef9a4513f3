#!/usr/bin/env bash
# CheckIncludesTest.sh CHECK_SCRIPT: runs the include check on small source
# trees and compares what it finds with what each tree holds.
set -u
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# put FILE LINE...: a source file of the given lines.
put() {
    local file=$1
    shift
    mkdir -p "$(dirname "$file")"
    printf '%s\n' "$@" >"$file"
}

expect_line() {
    grep -qxF -- "$2" <<<"$1" || fail "missing line: $2"
}

# check_tree NAME FOLDER LINE...: the check, without exceptions, fails on
# FOLDER and reports exactly the offending includes given; its output is
# left in `out`.
check_tree() {
    local name=$1 folder=$2 line rc offending
    shift 2
    put "$folder/none.txt" '# no exception'
    out=$(bash "$check" "$folder" "$folder/none.txt")
    rc=$?
    [[ $rc == 1 ]] || fail "$name tree: exit $rc, expected 1"
    for line in "$@"; do expect_line "$out" "$line"; done
    offending=$(grep -c ': includes "' <<<"$out")
    [[ $offending == "$#" ]] || fail "$name tree: $offending offending includes reported, expected $#"$'\n'"$out"
}

# A tree that breaks every rule once, with one include let through by each
# kind of exception and one exception that allows nothing.
tree=$work/broken
put "$tree/platform/system/P.h" '#include "platform/system/Q.h"' '#include "station/document/D.h"'
put "$tree/records/R.cpp" '#include "platform/system/P.h"' '  #  include "station/document/D.h"'
put "$tree/cadreader/C.cpp" '#include "station/document/BoardRecords.h"'
put "$tree/converter/V.cpp" '#include <vector>' '#include "Local.h"' '#include "station/view/X.h"'
put "$tree/bench/B.cpp" '#include "support/S.h"' '#include "tests/station/T.h"'
put "$tree/support/S.cpp" '#include "tests/station/T.h"'
# Every step up the station order once, and the includes it allows: down,
# within a folder, and between the three folders that stand level.
put "$tree/station/document/D.cpp" '#include "station/shell/MessageRows.h"' '#include "station/view/V.h"' \
    '#include "station/import/I.h"' '#include "station/common/C.h"'
put "$tree/station/view/V.cpp" '#include "station/document/D.h"' '#include "station/repair/K.h"' \
    '#include "station/view/W.h"'
put "$tree/station/import/I.cpp" '#include "station/output/O.h"' '#include "station/shell/S.h"' \
    '#include "station/view/V.h"'
put "$tree/station/output/O.cpp" '#include "station/repair/K.h"' '#include "station/common/C.h"'
put "$tree/station/repair/K.cpp" '#include "station/import/I.h"' '#include "station/shell/Form1.h"'
put "$tree/station/shell/S.cpp" '#include "station/repair/K.h"' '#include "station/document/D.h"'
put "$tree/station/common/M.h" '#include "records/BoardRecords.h"' '#include "station/shell/Form1.h"' \
    '#include "station/document/D.h"' '#include "station/common/C.h"'
put "$tree/station/main.cpp" '#include "station/shell/S.h"'
put "$tree/tests/station/T.cpp" '#include "station/shell/Form1.h"' '#include "bench/B.h"'
put "$tree/exceptions.txt" '# comment' '' \
    '[station/document/@(BoardRecords|FieldCopy).h] records still live in station/document' 'cadreader/*' '' \
    '[station/shell/MessageRows.h] helpers still live in shell/' '  station/document/*  ' '' \
    '[station/shell/Gone.h] already mended' 'station/view/*'
out=$(bash "$check" "$tree" "$tree/exceptions.txt")
rc=$?
[[ $rc == 1 ]] || fail "broken tree: exit $rc, expected 1"
expect_line "$out" 'platform/system/P.h:2: includes "station/document/D.h" (platform)'
expect_line "$out" 'records/R.cpp:2: includes "station/document/D.h" (records)'
expect_line "$out" 'converter/V.cpp:3: includes "station/view/X.h" (libraries)'
expect_line "$out" 'bench/B.cpp:2: includes "tests/station/T.h" (bench)'
expect_line "$out" 'support/S.cpp:1: includes "tests/station/T.h" (bench)'
expect_line "$out" 'station/document/D.cpp:2: includes "station/view/V.h" (station-order)'
expect_line "$out" 'station/document/D.cpp:3: includes "station/import/I.h" (station-order)'
expect_line "$out" 'station/view/V.cpp:2: includes "station/repair/K.h" (station-order)'
expect_line "$out" 'station/import/I.cpp:2: includes "station/shell/S.h" (station-order)'
expect_line "$out" 'station/repair/K.cpp:2: includes "station/shell/Form1.h" (station-order)'
expect_line "$out" 'station/common/M.h:2: includes "station/shell/Form1.h" (station-order)'
expect_line "$out" 'station/common/M.h:3: includes "station/document/D.h" (station-order)'
expect_line "$out" "$tree/exceptions.txt:9: [station/shell/Gone.h] station/view/* allows nothing any more: remove it"
expect_line "$out" '  station-order     7 /    1'
expect_line "$out" '  libraries         1 /    1'
expect_line "$out" '     1  [station/shell/MessageRows.h] helpers still live in shell/'
expect_line "$out" 'Includes between import, output and repair (level in the order): 3'
offending=$(grep -c ': includes "' <<<"$out")
[[ $offending == 12 ]] || fail "broken tree: $offending offending includes reported, expected 12"$'\n'"$out"

# The same tree with the offending includes and the stale exception gone passes.
put "$tree/platform/system/P.h" '#include "platform/system/Q.h"'
put "$tree/records/R.cpp" '#include "platform/system/P.h"'
put "$tree/converter/V.cpp" '#include "Local.h"'
put "$tree/bench/B.cpp" '#include "support/S.h"'
put "$tree/support/S.cpp" '#include "platform/system/P.h"'
put "$tree/station/document/D.cpp" '#include "station/shell/MessageRows.h"' '#include "station/common/C.h"'
put "$tree/station/view/V.cpp" '#include "station/document/D.h"' '#include "station/view/W.h"'
put "$tree/station/import/I.cpp" '#include "station/output/O.h"' '#include "station/view/V.h"'
put "$tree/station/repair/K.cpp" '#include "station/import/I.h"'
put "$tree/station/common/M.h" '#include "records/BoardRecords.h"' '#include "station/common/C.h"'
head -n 7 "$tree/exceptions.txt" >"$tree/kept.txt"
out=$(bash "$check" "$tree" "$tree/kept.txt")
rc=$?
[[ $rc == 0 ]] || fail "mended tree: exit $rc, expected 0"$'\n'"$out"

# The libraries include only the folders below them and their own, and
# support/ nothing of bench/.
libs=$work/libraries
put "$libs/cadreader/C.cpp" '#include "platform/system/P.h"' '#include "messages/M.h"' '#include "records/R.h"' \
    '#include "cadreader/work/W.h"' '#include "converter/V.h"'
put "$libs/converter/V.cpp" '#include "platform/system/P.h"' '#include "records/R.h"' '#include "converter/job/J.h"' \
    '#include "messages/M.h"' '#include "cadreader/work/W.h"'
put "$libs/support/S.cpp" '#include "station/shell/Form1.h"' '#include "bench/B.h"'
check_tree libraries "$libs" \
    'cadreader/C.cpp:5: includes "converter/V.h" (libraries)' \
    'converter/V.cpp:4: includes "messages/M.h" (libraries)' \
    'converter/V.cpp:5: includes "cadreader/work/W.h" (libraries)' \
    'support/S.cpp:2: includes "bench/B.h" (bench)'

# The platform's floors: each step up once, a folder outside the order,
# and the includes the order allows (down, within, between the level ones,
# test support reaching any floor).
plat=$work/platform
put "$plat/platform/base/Property.h" '#include "platform/base/Other.h"' '#include "platform/system/text/AnsiString.h"'
put "$plat/platform/system/S.cpp" '#include "platform/base/Property.h"' '#include "platform/graphics/Canvas.h"'
put "$plat/platform/graphics/G.h" '#include "platform/system/S.h"' '#include "platform/forms/Property.h"'
put "$plat/platform/forms/F.cpp" '#include "platform/dialogs/D.h"' '#include "platform/graphics/G.h"' \
    '#include "platform/app/AppHost.h"'
put "$plat/platform/dialogs/D.cpp" '#include "platform/forms/F.h"' '#include "platform/script/Script.h"'
put "$plat/platform/app/A.cpp" '#include "platform/forms/F.h"' '#include "platform/testing/T.h"'
put "$plat/platform/testing/T.cpp" '#include "platform/app/A.h"' '#include "platform/script/Script.h"'
put "$plat/platform/demo/X.cpp" '#include "platform/forms/F.h"'
put "$plat/platform/forms/Y.cpp" '#include "platform/demo/X.h"'
check_tree platform "$plat" \
    'platform/base/Property.h:2: includes "platform/system/text/AnsiString.h" (platform-order)' \
    'platform/system/S.cpp:2: includes "platform/graphics/Canvas.h" (platform-order)' \
    'platform/graphics/G.h:2: includes "platform/forms/Property.h" (platform-order)' \
    'platform/forms/F.cpp:3: includes "platform/app/AppHost.h" (platform-order)' \
    'platform/dialogs/D.cpp:2: includes "platform/script/Script.h" (platform-order)' \
    'platform/app/A.cpp:2: includes "platform/testing/T.h" (platform-order)' \
    'platform/demo/X.cpp:1: includes "platform/forms/F.h" (platform-order)' \
    'platform/forms/Y.cpp:1: includes "platform/demo/X.h" (platform-order)'
expect_line "$out" '  platform-order    8 /    0'

# An exception without its reason is refused.
put "$tree/bad.txt" '[station/shell/MessageRows.h]' 'station/document/*'
bash "$check" "$tree" "$tree/bad.txt" >/dev/null 2>&1
rc=$?
[[ $rc == 2 ]] || fail "exception without a reason: exit $rc, expected 2"

((failures == 0)) && echo "All include check cases passed."
exit $((failures > 0))

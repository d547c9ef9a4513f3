#!/usr/bin/env bash
# FuzzReplayNamesTest.sh FUZZ_REPLAY TARGET INPUT: fuzz_replay (of a
# sanitizer build) names the input that ends it. A copy of INPUT, a good
# input of TARGET, runs first; then an input too big for the allocation
# limit set here ends the program with the sanitizer's report, which must
# follow the name of that input and no other.
set -u
replay=$1
target=$2
input=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/inputs"
cp "$input" "$work/inputs/a-good"
# Sparse, so it takes no room on the disk; read whole, it passes the limit.
# The report is not symbolized: only its place in the output counts.
truncate -s 16M "$work/inputs/b-too-big"

ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}max_allocation_size_mb=4:symbolize=0" \
    "$replay" "$target" "$work/inputs" >"$work/out" 2>&1
status=$?
[ "$status" -ne 0 ] || { echo "FAIL: the replay of an input over the limit ended with status 0"; cat "$work/out"; exit 1; }

# The last input named before the report is the one that ended the replay.
named=$(sed -n '/ERROR: AddressSanitizer/q; s/^replaying //p' "$work/out" | tail -n 1)
if [ "$named" != "$work/inputs/b-too-big" ]; then
    echo "FAIL: the report follows \"${named:-no input named}\", not the input that ended the replay"
    cat "$work/out"
    exit 1
fi
grep -q "^a-good: [0-9]* ms$" "$work/out" || { echo "FAIL: the good input did not finish first"; cat "$work/out"; exit 1; }
echo "the sanitizer's report follows the name of the input that ended the replay"

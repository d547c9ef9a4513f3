#!/usr/bin/env bash
# count-test-cases.sh [BUILD_DIR]: the test cases that the last ctest run in
# BUILD_DIR (build/test by default) ran, from its log: GoogleTest's cases
# (counted by their own start lines, however many cases an entry held) and
# every other entry (a smoke script, a fuzz replay) as one case.
set -euo pipefail
log="${1:-build/test}/Testing/Temporary/LastTest.log"
[ -f "$log" ] || { echo "no ctest log at $log" >&2; exit 1; }
awk '
  # An entry of the log starts with "N/M Testing: NAME" and ends with its result.
  /^[0-9]+\/[0-9]+ Testing: / { runs = 0; next }
  /^\[ RUN      \] / { ++runs; ++cases; next }
  /^\[       OK \] .*\([0-9]+ ms\)$/ { ++passed; next }
  /^\[  SKIPPED \] .*\([0-9]+ ms\)$/ { ++skipped; next }
  /^\[  FAILED  \] .*\([0-9]+ ms\)$/ { ++failed; next }
  /^Test (Passed|Failed|Pass Reason)/ {
    ++entries
    if (runs == 0) {
      ++others
      if ($0 ~ /Pass/) ++others_passed; else ++others_failed
    }
    next
  }
  END {
    printf "ctest entries:          %d\n", entries
    printf "GoogleTest cases run:   %d (%d passed, %d skipped, %d failed, %d ended unfinished)\n",
           cases, passed, skipped, failed, cases - passed - skipped - failed
    printf "other entries run:      %d (%d passed, %d failed)\n", others, others_passed, others_failed
    printf "test cases run in all:  %d\n", cases + others
  }' "$log"

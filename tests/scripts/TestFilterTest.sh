#!/usr/bin/env bash
# TestFilterTest.sh TEST_BINARY CASE: a GoogleTest binary of this project
# fails when its filter selects no case, by flag or by GTEST_FILTER, and
# passes when the filter selects CASE, a case that passes.
set -u
binary=$1
case=$2
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# expect_refused DESCRIPTION COMMAND...: the binary ends with a failure and
# says that its filter selected nothing.
expect_refused() {
    local what=$1 output status
    shift
    output=$("$@" 2>&1)
    status=$?
    [ "$status" -ne 0 ] || fail "$what: ended with status 0"
    grep -qF "selects no test case" <<<"$output" || fail "$what: no word of the empty filter in: $output"
}

expect_refused "a filter naming no suite" "$binary" --gtest_filter='NoSuchSuite.*'
expect_refused "a filter that takes every case away" "$binary" --gtest_filter="$case:-$case"
expect_refused "GTEST_FILTER naming no case" env GTEST_FILTER="${case}NoSuchEnd" "$binary"

output=$("$binary" --gtest_filter="$case" 2>&1) || fail "the filter $case: ended with a failure: $output"
grep -qF "[  PASSED  ] 1 test" <<<"$output" || fail "the filter $case ran no case: $output"
"$binary" --gtest_list_tests --gtest_filter='NoSuchSuite.*' >/dev/null 2>&1 ||
    fail "listing the cases of an empty filter failed"

[ "$failures" -eq 0 ] && echo "every empty filter failed, and the filter of one case passed"
exit $((failures > 0))

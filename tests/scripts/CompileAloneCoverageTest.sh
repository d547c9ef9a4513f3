#!/usr/bin/env bash
# CompileAloneCoverageTest.sh COVERAGE_SCRIPT SOURCE_DIR BUILD_DIR: the
# coverage check of the lone compiles (cmake/check-alone-coverage.sh) passes
# the tree as it stands, and names each file planted into a copy of git's
# index that no check compiles: a source of no target, a header alone in its
# folder, a source beside a header of its name (the header counts as proved
# by it). It names an exception a check compiles after all or git does not
# track, and without the exceptions the sources the list excuses.
set -u
coverage=$1
source_dir=$2
build=$3
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
git -C "$source_dir" rev-parse --git-dir >/dev/null 2>&1 || { echo "$source_dir is not a git checkout"; exit 77; }

# run NAME EXPECTED_STATUS [EXCEPTIONS]: the check, its output in `out`.
run() {
    local name=$1 expected=$2 status
    shift 2
    out=$(bash "$coverage" "$source_dir" "$build" "$@" 2>&1)
    status=$?
    [[ $status == "$expected" ]] || fail "$name: exit $status, expected $expected"$'\n'"$out"
}
expect_line() { grep -qxF -- "$2" <<<"$out" || fail "$1: no line \"$2\""$'\n'"$out"; }
reported() { grep -c -- "$1" <<<"$out"; }

run "the tree as it stands" 0

# Planted into a copy of the index only: the work tree and the real index
# stay as they are. The entries name an existing blob; only their paths count.
cp "$(git -C "$source_dir" rev-parse --path-format=absolute --git-path index)" "$work/index"
blob=$(git -C "$source_dir" ls-files -s -- CMakeLists.txt | awk '{ print $2 }')
for planted in bench/PlantedBench.cpp station/common/PlantedSeam.h platform/system/text/PlantedPair.cpp \
    platform/system/text/PlantedPair.h; do
    GIT_INDEX_FILE=$work/index git -C "$source_dir" update-index --add --cacheinfo "100644,$blob,$planted" ||
        fail "could not plant $planted"
done
GIT_INDEX_FILE=$work/index run "planted files" 1
for planted in bench/PlantedBench.cpp station/common/PlantedSeam.h platform/system/text/PlantedPair.cpp; do
    expect_line "planted files" "compiled alone by no check: $planted"
done
[[ $(reported "compiled alone by no check: ") == 3 ]] || fail "planted files: more than the three planted named"$'\n'"$out"

printf '%s\n' '# a comment line' 'station/main.cpp   compiled alone by WQzQrnX_alone' \
    'station/Gone.cpp   tracked by no one' >"$work/stale"
cat "$source_dir/cmake/alone-exceptions.txt" >>"$work/stale"
run "stale exceptions" 1 "$work/stale"
expect_line "stale exceptions" "exception no longer needed (a check compiles it): station/main.cpp"
expect_line "stale exceptions" "exception for a file git does not track: station/Gone.cpp"
[[ $(reported "compiled alone by no check: ") == 0 ]] || fail "stale exceptions: a file named uncovered"$'\n'"$out"

: >"$work/none"
run "no exceptions" 1 "$work/none"
expect_line "no exceptions" "compiled alone by no check: tests/fuzz/LibFuzzerEntry.cpp"

[[ $failures == 0 ]] && echo "the coverage check passed the tree and named every planted file and stale exception"
exit $((failures > 0))

#!/usr/bin/env bash
# CompileAloneCacheTest.sh COMPILE_ALONE_SH COMPILER CCACHE SLOPPINESS: a
# lone compile through ccache is found again from another folder, and a
# source that does not compile alone fails every time, never passed by the
# cache.
set -u
script=$(realpath "$1")
compiler=$2
ccache=$3
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export CCACHE_DIR="$work/cache"
sloppiness=$4

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# counter NAME: ccache's count of that name so far.
counter() { "$ccache" --print-stats | awk -v name="$1" '$1 == name { print $2 }'; }
hits() { echo $(($(counter direct_cache_hit) + $(counter preprocessed_cache_hit))); }

mkdir -p "$work/src" "$work/one" "$work/two"
printf '#include <string>\nstd::string name = "board";\n' >"$work/src/good.cpp"
printf 'std::string name = "board";\n' >"$work/src/bad.cpp"

# alone FOLDER NAME: the lone compile of src/NAME.cpp, run in FOLDER.
alone() {
    (cd "$work/$1" && bash "$script" --cache "$ccache" "$sloppiness" "$work" "$compiler" -std=c++20 -g \
        -MD -MF "$2.d" -o "$2.o" -c "$work/src/$2.cpp") >"$work/$1/$2.log" 2>&1
}

alone one good || fail "the good source did not compile: $(cat "$work/one/good.log")"
[ -f "$work/one/good.o" ] && [ ! -s "$work/one/good.o" ] || fail "the good source left no empty object"
before=$(hits)
alone two good || fail "the good source did not compile a second time: $(cat "$work/two/good.log")"
[ "$(hits)" -gt "$before" ] || fail "the second compile, in another folder, was not found in the cache"

for folder in one two; do
    if alone $folder bad; then
        fail "a source that forgot <string> compiled in $folder"
    else
        grep -q "string" "$work/$folder/bad.log" || fail "no compiler error for the forgotten include: $(cat "$work/$folder/bad.log")"
    fi
    [ -f "$work/$folder/bad.o" ] && fail "a failed check left an object in $folder"
done

cp "$work/src/good.cpp" "$work/src/bad.cpp"
alone one bad || fail "the mended source did not compile: $(cat "$work/one/bad.log")"

[ "$failures" -eq 0 ] && echo "the cache found a lone compile again from another folder and passed no failing one"
exit $((failures > 0))

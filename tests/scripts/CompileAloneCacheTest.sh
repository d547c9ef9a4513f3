#!/usr/bin/env bash
# CompileAloneCacheTest.sh COMPILER CCACHE LAUNCHER...: a check made with the lone
# compiles' own LAUNCHER (cmake/WqCompileAlone.cmake), its base folder moved
# to the test's, is found in the cache again from another folder, and a
# source that does not compile alone fails every time, never passed by the
# cache. The test has a ccache of its own, whatever the caller's settings.
set -u
compiler=$1
ccache=$2
shift 2
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset "${!CCACHE_@}"
export CCACHE_DIR="$work/cache" CCACHE_CONFIGPATH="$work/ccache.conf"
: >"$CCACHE_CONFIGPATH"

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

launcher=()
for word in "$@"; do
    [[ $word == CCACHE_BASEDIR=* ]] && word=CCACHE_BASEDIR=$work
    launcher+=("$word")
done
[[ " ${launcher[*]} " == *" CCACHE_BASEDIR=$work "* ]] || fail "the launcher names no base folder: $*"

# counter NAME: ccache's count of that name so far.
counter() { "$ccache" --print-stats | awk -v name="$1" '$1 == name { print $2 }'; }
hits() { echo $(($(counter direct_cache_hit) + $(counter preprocessed_cache_hit))); }

mkdir -p "$work/src" "$work/one" "$work/two"
printf '#include <string>\nstd::string name = "board";\n' >"$work/src/good.cpp"
printf 'std::string name = "board";\n' >"$work/src/bad.cpp"

# alone FOLDER NAME: the lone compile of src/NAME.cpp, run in FOLDER as the build runs it.
alone() {
    (cd "$work/$1" && "${launcher[@]}" "$compiler" -std=c++20 -g \
        -MD -MT "$2.o" -MF "$2.d" -o "$2.o" -c "$work/src/$2.cpp") >"$work/$1/$2.log" 2>&1
}

alone one good || fail "the good source did not compile: $(cat "$work/one/good.log")"
[ -f "$work/one/good.o" ] && [ ! -s "$work/one/good.o" ] || fail "the good source left no empty object"
before=$(hits)
alone two good || fail "the good source did not compile a second time: $(cat "$work/two/good.log")"
[ "$(hits)" -gt "$before" ] || fail "the second compile, in another folder, was not found in the cache"
[ -f "$work/two/good.o" ] || fail "the check found in the cache left no object"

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

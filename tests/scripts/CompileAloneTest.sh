#!/usr/bin/env bash
# CompileAloneTest.sh SOURCE_DIR BUILD_DIR NINJA: the lone compile the build makes of
# a source (cmake/WqCompileAlone.cmake), run on a copy of the source without
# one include it needs, fails with the compiler's error; run on the source
# as it stands, it passes. A Qt source of the platform layer shows that its
# target's precompiled header stays out of the check; a benchmark's source,
# that the benchmarks are checked; a header without a source of its name,
# that its source of one include line is checked, in its folder's check.
set -u
source_dir=$1
build=$2
ninja=$3
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# case CHECK SOURCE INCLUDE ERROR: the check CHECK's compile of SOURCE (from
# the top folder) fails without the line INCLUDE, saying ERROR. A header is
# compiled through its source of one include line.
case_() {
    local check=$1 source=$2 include=$3 error=$4 object command copy log compiled
    compiled=$source_dir/$source
    object=CMakeFiles/$check.dir/$source.o
    if [[ $source == *.h ]]; then
        compiled=$build/alone_headers/$source.cpp
        object=CMakeFiles/$check.dir/alone_headers/$source.cpp.o
    fi
    command=$("$ninja" -C "$build" -t commands -s "$object") || { fail "$source: no check $object"; return; }
    command=${command//"$object"/"$work/alone.o"}
    rm -f "$work/alone.o"
    (cd "$build" && sh -c "$command") >"$work/log" 2>&1 || fail "$source: fails alone as it stands: $(cat "$work/log")"
    [ -f "$work/alone.o" ] && [ ! -s "$work/alone.o" ] || fail "$source: the check left no empty object"

    copy=$work/$(basename "$source")
    grep -vxF "$include" "$source_dir/$source" >"$copy"
    cmp -s "$copy" "$source_dir/$source" && { fail "$source: has no line $include"; return; }
    if [[ $source == *.h ]]; then
        printf '#include "%s"\n' "$copy" >"$work/header.cpp"
        copy=$work/header.cpp
    fi
    # The copy finds the headers beside the source as the source does.
    command=${command//" -c $compiled"/" -iquote $source_dir/$(dirname "$source") -c $copy"}
    rm -f "$work/alone.o"
    if (cd "$build" && sh -c "$command") >"$work/log" 2>&1; then
        fail "$source: compiles alone without $include"
    else
        grep -qF "$error" "$work/log" || fail "$source: no error \"$error\" without $include: $(cat "$work/log")"
    fi
    [ -f "$work/alone.o" ] && fail "$source: a failed check left an object"
}

case_ platform_core_alone platform/forms/RichEdit.cpp '#include <fmt/format.h>' "undeclared identifier 'fmt'"
case_ station_core_alone station/output/ForeverFile.cpp '#include <map>' "no template named 'map'"
case_ station_core_alone station/repair/PanelKeyIn.cpp '#include "station/common/KeyInSettings.h"' "unknown type name 'KeyInSettings'"
case_ bench_scratch_alone bench/BenchScratch.cpp '#include <filesystem>' "temp_directory_path"
case_ board_records_alone records/PointBox.h '#include <algorithm>' "undeclared identifier 'std'"

[ "$failures" -eq 0 ] && echo "each check failed without the include its source or header needs and passed it as it stands"
exit $((failures > 0))

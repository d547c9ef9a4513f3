#!/usr/bin/env bash
# CompileAloneRegroupTest.sh MODULE CMAKE NINJA COMPILER: when a configure
# gives the sources of a target another shared run of headers, their checks
# use a precompiled header of that run, never the one of the run before.
# The two runs' headers have names as long, so that the generated headers
# that include them are as long as well: a precompiled header that is not
# made again is then taken as it is, and a source that forgot an include
# the old run had would pass.
set -u
module=$(realpath "$1")
cmake=$2
ninja=$3
compiler=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cat >"$work/CMakeLists.txt" <<EOF
cmake_minimum_required(VERSION 3.25)
project(regroup CXX)
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_UNITY_BUILD ON)
set(CMAKE_UNITY_BUILD_BATCH_SIZE 16)
include($module)
file(GLOB sources CONFIGURE_DEPENDS \${CMAKE_CURRENT_SOURCE_DIR}/s*.cpp)
add_library(lib STATIC \${sources})
wq_check_alone_everywhere()
EOF
printf '#pragma once\n#include <string>\ninline std::string a() { return "a"; }\n' >"$work/a.h"
printf '#pragma once\n#include <vector>\ninline std::vector<int> b() { return {}; }\n' >"$work/b.h"

# sources HEADER CALL: ten sources that begin with HEADER and call CALL.
sources() {
    local i
    for i in 0 1 2 3 4 5 6 7 8 9; do
        printf '#include "%s"\nint f%d() { return (int)%s().size(); }\n' "$1" "$i" "$2" >"$work/s$i.cpp"
    done
}
build() {
    "$cmake" -S "$work" -B "$work/build" -G Ninja -DCMAKE_MAKE_PROGRAM="$ninja" \
        -DCMAKE_CXX_COMPILER="$compiler" >"$work/configure.log" 2>&1 || {
        cat "$work/configure.log"
        return 2
    }
    "$ninja" -C "$work/build" check_alone >"$work/build.log" 2>&1
}

sources a.h a
build || fail "the sources that begin with a.h did not pass: $(tail -n 20 "$work/build.log")"
# The same sources now begin with b.h; the last one also calls a(), which
# only the old run declares.
sources b.h b
printf '#include "b.h"\nint g() { return (int)(b().size() + a().size()); }\n' >"$work/s9.cpp"
build
case $? in
    0) fail "a source that calls a() without a.h passed its check after the run changed" ;;
    2) fail "the second configure failed" ;;
    *) grep -q "undeclared identifier 'a'" "$work/build.log" ||
        fail "the check did not fail on the forgotten a.h: $(tail -n 20 "$work/build.log")" ;;
esac
printf '#include "b.h"\nint g() { return (int)b().size(); }\n' >"$work/s9.cpp"
build || fail "the mended source did not pass: $(tail -n 20 "$work/build.log")"

[ "$failures" -eq 0 ] && echo "the checks took the precompiled header of the run they begin with now"
exit $((failures > 0))

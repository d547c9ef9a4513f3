#!/usr/bin/env bash
# CompileAloneTest.sh COMPILE_ALONE_SH COMPILER: the lone compile keeps a
# precompiled run of headers only for a source whose text begins with that
# run, directly or inside its first include; any other source is compiled
# without it, so that a header it forgot to include is still missed.
set -u
script=$(realpath "$1")
compiler=$2
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

mkdir -p "$work/hdr"
cat >"$work/hdr/base.h" <<'EOF'
#pragma once
#include <cstddef>
struct Base { std::size_t size = 0; };
EOF
# A run of two headers, as the build writes it: a project header by its
# full path, any other by its name in angle brackets.
printf '%s\n' "$work/hdr/base.h" '<map>' >"$work/run"
printf '#include "%s"\n#include <map>\n' "$work/hdr/base.h" >"$work/run.hxx"
"$compiler" -std=c++20 -x c++-header "$work/run.hxx" -Xclang -emit-pch -o "$work/run.pch" ||
    { echo "FAIL: the precompiled header was not built"; exit 1; }

# The leading includes of an own header: the run, then more.
cat >"$work/own.h" <<'EOF'
// The own header of a source.
#include "hdr/base.h"
#include <map>  // what it keeps
#include <string>
struct Own : Base { std::map<int, std::string> names; };
EOF

# case NAME EXPECTED_STATUS KEPT(yes|no) SOURCE_TEXT: the source's lone
# compile ends with EXPECTED_STATUS (0 compiled, 1 refused), with the
# precompiled run kept or left out.
case_() {
    local name=$1 expected=$2 kept=$3 text=$4 status log
    printf '%s\n' "$text" >"$work/$name.cpp"
    : >"$work/args"
    cat >"$work/compiler" <<EOF
#!/usr/bin/env bash
printf '%s\n' "\$@" >"$work/args"
exec "$compiler" "\$@"
EOF
    chmod +x "$work/compiler"
    log=$(cd "$work" && bash "$script" --start "$work/run" "$work/compiler" -std=c++20 -I"$work" \
        -Xclang -include-pch -Xclang "$work/run.pch" -Xclang -include -Xclang "$work/run.hxx" \
        -o "$work/$name.o" -c "$work/$name.cpp" 2>&1)
    status=$?
    [ "$status" -ne 0 ] && status=1
    [ "$status" -eq "$expected" ] || fail "$name: ended with $status, not $expected: $log"
    if grep -qx -- -include-pch "$work/args"; then
        [ "$kept" = yes ] || fail "$name: the precompiled run was kept"
    else
        [ "$kept" = no ] || fail "$name: the precompiled run was left out"
    fi
}

case_ begins-with-the-run 0 yes \
'#include "hdr/base.h"
#include <map>
std::map<int, Base> bases;'
case_ begins-inside-its-first-include 0 yes \
'
#pragma once
#include "own.h"
Own own;'
# Without the run, std::map is declared by no header it includes.
case_ no-longer-begins-with-the-run 1 no \
'#include "hdr/base.h"
std::map<int, Base> bases;'
case_ the-run-in-another-order 1 no \
'#include <map>
std::map<int, Base> bases;
#include "hdr/base.h"'
case_ another-run-as-long 1 no \
'#include <vector>
#include "hdr/base.h"
std::map<int, Base> bases;'
case_ code-before-the-run 0 no \
'int before;
#include "hdr/base.h"
#include <map>
std::map<int, Base> bases;'
case_ a-comment-that-goes-on 1 no \
'// a comment that goes on \
#include "hdr/base.h"
#include <map>
std::map<int, Base> bases;'
case_ an-include-whose-comment-goes-on 1 no \
'#include "hdr/base.h" // the next line is this comment \
#include <map>
std::map<int, Base> bases;'

[ "$failures" -eq 0 ] && echo "each source kept the precompiled run only where it begins with it"
exit $((failures > 0))

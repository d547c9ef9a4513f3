#!/usr/bin/env bash
# measure-build-cost.sh [JOBS [CMAKE_ARGS...]]: the processor time of a cold
# build of the test configuration (as `make test` configures and builds it,
# the lone compiles of check_alone included) from a fresh clone of HEAD, with
# an empty ccache of its own. Prints the whole build's wall, user and system
# time, the compile time summed per source folder, the lone compiles and the
# links apart, and the machine's load before and after.
# Extra CMAKE_ARGS go to the configure step (e.g. -DCMAKE_CXX_COMPILER=g++).
# REV=<commit> measures that commit instead of HEAD (a build before a change).
# KEEP=1 keeps the clone and its build for a look afterwards.
# Example: scripts/measure-build-cost.sh 4
set -euo pipefail
jobs="${1:-4}"
shift || true
repo="$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)"
work="$(mktemp -d)"
[ -n "${KEEP:-}" ] || trap 'rm -rf "$work"' EXIT
git clone -q "$repo" "$work/repo"
git -C "$work/repo" checkout -q --detach "${REV:-HEAD}"
echo "commit: $(git -C "$work/repo" log -1 --format='%h %s')"
export CCACHE_DIR="$work/ccache"
mkdir -p "$CCACHE_DIR"

# Each compile and link under /usr/bin/time, one line per command.
times="$work/commands.times"
cat >"$work/timed" <<EOF
#!/bin/sh
exec /usr/bin/time -a -o "$times" -f "%U %S %C" "\$@"
EOF
chmod +x "$work/timed"
export CCACHE_PREFIX="$work/timed"

cd "$work/repo"
echo "load before: $(uptime)"
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DWQ_SANITIZE=ON -DWQ_WERROR=ON \
  -DCMAKE_CXX_LINKER_LAUNCHER="$work/timed" "$@" >"$work/configure.log"
grep -m1 "CXX compiler identification" "$work/configure.log" || true
/usr/bin/time -v -o "$work/build.time" cmake --build build/test -j "$jobs" --target all check_alone -- -l 12 \
  >"$work/build.log" 2>&1 || {
  tail -n 40 "$work/build.log" >&2
  exit 1
}
echo "load after: $(uptime)"
awk -F': ' '
  /Elapsed \(wall clock\)/ { wall = $2 }
  /User time/ { user = $2 }
  /System time/ { sys = $2 }
  END { printf "build: wall %s, user %.1f min, system %.1f min, processor %.1f min\n",
               wall, user / 60, sys / 60, (user + sys) / 60 }' "$work/build.time"
# The source a compile's line names: ccache moves it behind the options.
compiled='function compiled(  i, s) {
  for (i = 3; i <= NF; i++) if ($i ~ /\.(c|cc|cpp|cxx)$/ && $(i - 1) !~ /^-(o|MF|MT|MQ)$/) s = $i
  return s
}'
# Compiles by the folder of their source; the lone compiles, the links and
# the PCH builds apart.
awk -v root="$work/repo/" "$compiled"'
  {
    cpu = $1 + $2
    group = "other"
    if ($0 ~ / -o [^ ]*cmake_pch[^ ]*\.(pch|gch) /) group = "(precompiled headers)"
    else if ($0 ~ / -o [^ ]*_alone\.dir\//) group = "(compiled alone)"
    else if ($0 ~ / -c /) {
      source = compiled()
      sub(root, "", source)
      n = split(source, part, "/")
      # A unity unit, build/test/<folder>/CMakeFiles/<target>.dir/Unity/...,
      # counts in the folder of its target.
      group = part[1] == "build" && n > 4 ? part[3] : part[1]
    } else if ($0 ~ / -o /) group = "(links)"
    total[group] += cpu
    count[group]++
    all += cpu
  }
  END {
    for (g in total) printf "  %-24s %4d commands %7.1f min\n", g, count[g], total[g] / 60 | "sort -k4 -nr"
    close("sort -k4 -nr")
    printf "  %-24s %4d commands %7.1f min\n", "all compiles and links", NR, all / 60
  }' "$times"
echo "slowest compiles (s):"
awk -v root="$work/repo/" "$compiled"'/ -c / { s = compiled(); sub(root, "", s); printf "%6.1f %s\n", $1 + $2, s }' "$times" |
  sort -nr | head -n 12 || true
[ -n "${KEEP:-}" ] && echo "kept: $work"
exit 0

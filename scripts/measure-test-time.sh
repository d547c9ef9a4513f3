#!/usr/bin/env bash
# measure-test-time.sh [JOBS [CPUS]]: times `make test` on a fresh clone of
# this repository's HEAD, the build and the tests apart, with an empty
# ccache of its own (WARM_CCACHE=1 keeps the usual one). JOBS defaults to
# the processor count; CPUS (a taskset list such as 0,1) pins the whole run
# to those processors. Prints wall, user and system time of each part, the
# machine's load before, and the cases run (scripts/count-test-cases.sh).
# Example: scripts/measure-test-time.sh 2 0,1
set -euo pipefail
jobs="${1:-$(nproc)}"
cpus="${2:-}"
repo="$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)"
clone="$(mktemp -d)"
results="$(mktemp -d)"
trap 'rm -rf "$clone"; [ -n "${cache:-}" ] && rm -rf "$cache"' EXIT
git clone -q "$repo" "$clone/repo"
if [ -z "${WARM_CCACHE:-}" ]; then
  cache="$(mktemp -d)"
  export CCACHE_DIR="$cache"
fi
pin=()
[ -n "$cpus" ] && pin=(taskset -c "$cpus")

echo "load before: $(uptime)"
cd "$clone/repo"
# One part of the run under /usr/bin/time; its figures into NAME.time.
timed() {
  local name="$1"
  shift
  "${pin[@]}" /usr/bin/time -v -o "$results/$name.time" "$@" >"$results/$name.log" 2>&1 || {
    echo "$name failed; its log: $results/$name.log" >&2
    tail -n 40 "$results/$name.log" >&2
    return 1
  }
}
figures() {
  awk -F': ' -v name="$1" '
    /Elapsed \(wall clock\)/ { wall = $2 }
    /User time/ { user = $2 }
    /System time/ { sys = $2 }
    END { printf "%-6s wall %s, user %.1f min, system %.1f min, processor %.1f min\n",
                 name, wall, user / 60, sys / 60, (user + sys) / 60 }' "$results/$1.time"
}
status=0
timed build make build-test JOBS="$jobs" || status=1
[ "$status" -eq 0 ] && { timed test make test JOBS="$jobs" || status=1; }
echo "jobs $jobs${cpus:+, processors $cpus}, ccache $([ -n "${WARM_CCACHE:-}" ] && echo warm || echo cold):"
figures build
[ -f "$results/test.time" ] && figures test
bash scripts/count-test-cases.sh build/test || true
echo "logs: $results"
exit "$status"

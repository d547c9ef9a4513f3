#!/usr/bin/env bash
# repeat-smoke.sh BUILD_DIR TEST_REGEX COUNT [PARALLEL] [STRESS_CPUS]
#
# Runs every ctest entry whose name matches TEST_REGEX COUNT times, PARALLEL
# runs at once (12 when not given), optionally beside `stress-ng --cpu
# STRESS_CPUS` (a measuring tool, not a dependency of the project: install
# it with apt-get to use it). Each run is the entry's own command with its
# environment, as ctest starts it. Prints one line per entry: runs, failures
# and the slowest run in seconds; the output of each failed run is kept in
# BUILD_DIR/repeat-smoke/<entry>-<n>.log.
#
#   scripts/repeat-smoke.sh build/test 'StationSmoke.CheckCompile' 200 12 8
set -uo pipefail
build="$(cd "$1" && pwd)" regex="$2" count="$3" parallel="${4:-12}" stress="${5:-}"
logs="$build/repeat-smoke"
mkdir -p "$logs"

stress_pid=""
if [ -n "$stress" ]; then
  command -v stress-ng >/dev/null || { echo "stress-ng is not installed" >&2; exit 2; }
  stress-ng --cpu "$stress" --quiet &
  stress_pid=$!
fi
trap '[ -n "$stress_pid" ] && kill "$stress_pid" 2>/dev/null' EXIT

# name TAB environment (NAME=VALUE;...) TAB command words (one TAB apart).
entries="$(ctest --test-dir "$build" -R "$regex" --show-only=json-v1 | jq -r '
  .tests[] | [.name,
              ((.properties // []) | map(select(.name == "ENVIRONMENT")) | (.[0].value // []) | join(";")),
              (.command | join("\t"))] | join("\t")')"
[ -n "$entries" ] || { echo "no entry matches $regex" >&2; exit 2; }

run_one() {
  local name="$1" environment="$2" n="$3" start status log
  shift 3
  log="$logs/${name//\//_}-$n.log"
  start=$SECONDS
  (
    IFS=';'
    for assignment in $environment; do export "${assignment?}"; done
    cd "$build" && exec "$@"
  ) >"$log" 2>&1
  status=$?
  echo "$status $((SECONDS - start))"
  [ "$status" -eq 0 ] && rm -f "$log"
}
export -f run_one
export logs build

while IFS=$'\t' read -r name environment command; do
  IFS=$'\t' read -r -a words <<<"$command"
  results="$(seq 1 "$count" | xargs -P "$parallel" -I{} bash -c 'run_one "$@"' _ "$name" "$environment" {} "${words[@]}")"
  # Runs ended (fewer than asked when the loop was stopped), failed, slowest.
  ran="$(grep -c . <<<"$results")"
  failed="$(awk '$1 != 0' <<<"$results" | wc -l)"
  slowest="$(awk '$2 > m { m = $2 } END { print m + 0 }' <<<"$results")"
  echo "$name: $ran runs, $parallel at once${stress:+ beside stress-ng --cpu $stress}: $failed failed, slowest ${slowest} s"
done <<<"$entries"

#!/usr/bin/env bash
# Runs fuzz targets for a bounded time each, one process each, at most
# FUZZ_JOBS (default 3) at the same time:
#   run-fuzz.sh BUILD_DIR SECONDS [TARGET...]     (no target: every target)
# A target starts from its regression inputs (tests/fuzz/corpus/<target>), its
# seeds (fixtures and samples of the project, and ../shared/corpus when it is
# there, or at FUZZ_SHARED_CORPUS: written for the run into a private
# temporary folder, never into the project) and its working corpus BUILD_DIR/corpus/<target>, where new inputs
# are kept between runs. A finding is kept under BUILD_DIR/findings/<target>/;
# once mended, the input goes into tests/fuzz/corpus/<target>/ so that make
# test replays it. A run goes on for its time whatever it finds. Each run's
# output is in BUILD_DIR/logs/<target>.log; a line per target sums it up.
set -uo pipefail
build=$1 seconds=$2
shift 2
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${FUZZ_JOBS:-3}
# Long enough for a line of a few megabytes.
max_len=${FUZZ_MAX_LEN:-4194304}

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  mapfile -t targets < <("$build/bin/fuzz_replay" --list) || exit 1
fi
seeds=$(mktemp -d "${TMPDIR:-/tmp}/wq-fuzz-run.XXXXXX") || exit 1
trap 'rm -rf "$seeds"' EXIT
mkdir -p "$build/logs"

# The last status line of a run's log: runs, coverage, and the slow, greedy
# and crashing inputs met.
summary() {
  sed -n 's/^#\([0-9]*\): \(cov: [0-9]* ft: [0-9]*\) .* \(oom\/timeout\/crash: [0-9\/]*\).*/\1 runs, \2, \3/p' \
    "$1" | tail -1
}

run_one() {
  local target=$1
  local work="$build/corpus/$target" findings="$build/findings/$target" log="$build/logs/$target.log"
  local regression="$root/tests/fuzz/corpus/$target" seeded="$seeds/$target"
  # The target's scratch folders (drive roots, registry, temporary files) go
  # into a private folder of the run, which goes with it however a process ends.
  local scratch="$seeds/scratch-$target"
  mkdir -p "$work" "$findings" "$seeded" "$scratch"
  "$build/bin/fuzz_replay" --seeds "$target" "$seeded" >/dev/null
  local corpora=("$work" "$seeded")
  [ -d "$regression" ] && corpora+=("$regression")
  # -timeout and -rss_limit_mb make a slow or greedy input a finding too. One
  # forked process at a time runs the inputs, so that a finding is kept and
  # the run goes on for its time. The CAD readers' console lines (stdout)
  # are not kept.
  TMPDIR="$scratch" "$build/bin/fuzz_$target" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 \
    -rss_limit_mb=2048 -fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 -close_fd_mask=1 \
    -artifact_prefix="$findings/" \
    "${corpora[@]}" >"$log" 2>&1
  local status=$?
  local found
  found=$(find "$findings" -type f | wc -l)
  echo "== $target: $(summary "$log"); $found finding(s) in $findings"
  return $status
}

status=0
running=0
for target in "${targets[@]}"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || status=1
    running=$((running - 1))
  fi
  run_one "$target" &
  running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
  wait -n || status=1
  running=$((running - 1))
done
exit $status

#!/usr/bin/env bash
# Runs each fuzz target for a bounded time, one process each, from the
# regression inputs of tests/fuzz/corpus and a working corpus of its own:
#   run-fuzz.sh BUILD_DIR SECONDS TARGET...
# A finding is kept under BUILD_DIR/findings/<target>/; once mended, the input
# goes into tests/fuzz/corpus/<target>/ so that make test replays it.
set -uo pipefail
build=$1 seconds=$2
shift 2
root=$(cd "$(dirname "$0")/.." && pwd)
status=0
for target in "$@"; do
  work="$build/corpus/$target" findings="$build/findings/$target"
  mkdir -p "$work" "$findings"
  echo "== $target: $seconds s"
  # -timeout and -rss_limit_mb make a slow or greedy input a finding too.
  if ! "$build/bin/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -print_final_stats=1 -artifact_prefix="$findings/" "$work" "$root/tests/fuzz/corpus/$target"; then
    echo "== $target: finding in $findings" >&2
    status=1
  fi
done
exit $status

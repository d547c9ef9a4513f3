#!/usr/bin/env bash
# entry-margins.sh BUILD_DIR CTEST_OUTPUT [DEFAULT_LIMIT]: each entry's time
# in a ctest run (its output, as ctest prints it) against the entry's limit
# (its TIMEOUT, or DEFAULT_LIMIT: 600, as `make test` gives), the largest
# shares first.
set -euo pipefail
build="$1" output="$2" default="${3:-600}"
ctest --test-dir "$build" --show-only=json-v1 |
  jq -r --argjson d "$default" '.tests[] | [.name,
    (((.properties // []) | map(select(.name == "TIMEOUT")) | .[0].value) // $d)] | @tsv' >"$build/limits.tsv"
awk -F'\t' 'NR == FNR { limit[$1] = $2; next }
  /Test +#[0-9]+: .* sec$/ {
    name = $0; sub(/^.*Test +#[0-9]+: /, "", name); sub(/ \.*\**[A-Za-z ]*[0-9.]+ sec$/, "", name)
    sub(/ +\.+$/, "", name)
    t = $0; sub(/ sec$/, "", t); sub(/^.* /, "", t)
    if (limit[name] > 0) printf "%5.1f%%  %7.1f s of %4d s  %s\n", 100 * t / limit[name], t, limit[name], name
    else printf "    ?   %7.1f s            %s\n", t, name
  }' "$build/limits.tsv" FS='\n' "$output" | sort -rn

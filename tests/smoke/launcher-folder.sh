#!/usr/bin/env bash
# `make run`'s launcher, started from a folder of its own (the repository, in
# real use): the station runs in drive C's root, the folder that holds the
# data folder, so the CAD work window's intermediate files and the dialogs
# without a folder of their own land there and not where make was typed.
set -uo pipefail
program="$1"
launcher="$2"
source "$(dirname "$0")/smoke-lib.sh"

mkdir "$work/repository"
(cd "$work/repository" && exec bash "$launcher" "$(dirname "$program")") >"$work/station.log" 2>&1 &
station=$!
main="$(wait_window "$title")" || fail "the launcher started no station"
folder="$(readlink "/proc/$station/cwd")"
[ "$folder" = "$(readlink -f "$WQZQRNX_DRIVES/c")" ] || fail "the station runs in $folder, not in drive C's root"
echo "the station runs in drive C's root"
end_station "$main"
echo "1 passed, 0 failed"

#!/usr/bin/env bash
# Puts the sample board into the station's data folder (C:\WinQrnX.qzl under
# the drive root) when that folder is missing or empty, so that a new user
# opens it with File > Open at once. A data folder that holds anything is
# left alone.
set -euo pipefail
sample="$1"
drives="${WQZQRNX_DRIVES:-${XDG_DATA_HOME:-$HOME/.local/share}/wqzqrnx/drives}"
drive_c="$drives/c"
mkdir -p "$drive_c"
# Names are found without regard to case, as the station finds them.
data=""
for entry in "$drive_c"/*; do
  [ -d "$entry" ] || continue
  name="$(basename "$entry")"
  if [ "${name,,}" = "winqrnx.qzl" ]; then data="$entry"; break; fi
done
[ -n "$data" ] || data="$drive_c/WinQrnX.qzl"
if [ -d "$data" ] && [ -n "$(ls -A "$data")" ]; then exit 0; fi
mkdir -p "$data"
cp -R "$sample" "$data/DEMO"
echo "Sample board copied to $data/DEMO (File > Open, then DEMO)."

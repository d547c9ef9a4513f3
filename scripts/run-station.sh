#!/usr/bin/env bash
# Starts the station from the build folder. Without a display it runs on a
# private Xvfb server so that `make run` works on a headless machine too.
#
# The station works in the folder it starts in: the CAD work window keeps
# its "$TmpDat$.tmp" and "$TmpEdt$.tmp" there, and file dialogs without a
# folder of their own open there. It starts in drive C's root (C:\, the
# folder that holds the data folder C:\WinQrnX.qzl), or in the home folder
# when that cannot be written; never in the folder `make run` was typed in.
set -euo pipefail
bin="$(cd "$1" && pwd)"
here="$(cd "$(dirname "$0")" && pwd)"
bash "$here/seed-sample-board.sh" "$here/../samples/DEMO"
drive_c="${WQZQRNX_DRIVES:-${XDG_DATA_HOME:-$HOME/.local/share}/wqzqrnx/drives}/c"
if [ -d "$drive_c" ] && [ -w "$drive_c" ]; then
  cd "$drive_c"
else
  cd "$HOME"
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: the station runs on a private virtual display that nobody sees"
  echo "(for checks only; end it with Ctrl+C). Set DISPLAY to run it on a real display."
  exec xvfb-run -a -s "-screen 0 1600x1000x24 -dpi 96" "$bin/WQzQrnX"
fi
exec "$bin/WQzQrnX"

#!/usr/bin/env bash
# Starts the station from the build folder. Without a display it runs on a
# private Xvfb server so that `make run` works on a headless machine too.
set -euo pipefail
bin="$1"
here="$(cd "$(dirname "$0")" && pwd)"
bash "$here/seed-sample-board.sh" "$here/../samples/DEMO"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: the station runs on a private virtual display that nobody sees"
  echo "(for checks only; end it with Ctrl+C). Set DISPLAY to run it on a real display."
  exec xvfb-run -a -s "-screen 0 1600x1000x24 -dpi 96" "$bin/WQzQrnX"
fi
exec "$bin/WQzQrnX"

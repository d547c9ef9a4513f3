#!/usr/bin/env bash
# Starts the station from the build folder. Without a display it runs on a
# private Xvfb server so that `make run` works on a headless machine too.
set -euo pipefail
bin="$1"
here="$(cd "$(dirname "$0")" && pwd)"
bash "$here/seed-sample-board.sh" "$here/../samples/DEMO"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting the station on a virtual display (xvfb-run)."
  exec xvfb-run -a -s "-screen 0 1600x1000x24 -dpi 96" "$bin/WQzQrnX"
fi
exec "$bin/WQzQrnX"

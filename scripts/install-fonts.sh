#!/usr/bin/env bash
# Maps the font names the program asks for to the installed DejaVu and IPA Gothic fonts.
set -euo pipefail
conf_dir="${XDG_CONFIG_HOME:-$HOME/.config}/fontconfig/conf.d"
conf="$conf_dir/60-wqzqrnx-aliases.conf"
src="$(dirname "$0")/60-wqzqrnx-aliases.conf"
mkdir -p "$conf_dir"
if ! cmp -s "$src" "$conf" 2>/dev/null; then
  cp "$src" "$conf"
  fc-cache -f >/dev/null 2>&1 || true
fi

#!/usr/bin/env bash
# Installs the Debian packages the project uses, only when one is missing.
set -euo pipefail
# clang builds the sanitizer build: libclang-rt-dev holds its sanitizer
# runtimes and llvm its llvm-symbolizer, which gives their reports file and
# line (both only recommended by clang, so not installed with it here).
packages=(
  cmake ninja-build g++ clang lld libclang-rt-dev llvm pkg-config ccache
  qt6-base-dev qt6-svg-dev libfmt-dev libjpeg-dev zlib1g-dev libzip-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  xvfb xdotool x11-utils imagemagick poppler-utils libxfixes-dev libxdamage-dev libxext-dev libpng-dev xdg-utils
  fontconfig fonts-dejavu-core fonts-ipafont-gothic locales
  libreoffice-calc-nogui
  # Qt's own dialogs and buttons in the desktop's language.
  qt6-translations-l10n
  gcab cabextract arj
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
bash "$(dirname "$0")/install-fonts.sh"

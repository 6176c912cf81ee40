#!/usr/bin/env bash
# Installs every Debian package that building, testing and running the program need.
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  clang libclang-rt-14-dev llvm # the sanitizer build, libFuzzer, llvm-symbolizer for its reports
  qt6-base-dev qt6-base-dev-tools qt6-serialport-dev qt6-translations-l10n
  libgl-dev libxkbcommon-dev libxcb1-dev
  fonts-liberation
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils desktop-file-utils
  openbox wmctrl # the window-manager tests of the secondary windows
  cups cups-client cups-bsd libcups2-dev printer-driver-cups-pdf poppler-utils
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -q
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null

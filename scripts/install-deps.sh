#!/usr/bin/env bash
# Installs with apt-get the Debian packages that building and running the program need; with
# --tests also those the tests need (the sanitizer build, GoogleTest, X servers, a print
# spooler with a PDF printer). Says which packages are missing; without root and without sudo
# it prints the command to run as root and fails. Waits for another package manager's lock.
# Usage: scripts/install-deps.sh [--tests]
set -euo pipefail

programma=(
  g++ cmake make pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev qt6-serialport-dev qt6-translations-l10n
  libgl-dev libxkbcommon-dev libxcb1-dev # libxcb: whether a window manager runs
  libcups2-dev
  libacl1-dev # a replaced file keeps its access list
  fonts-liberation
)
prove=(
  clang libclang-rt-14-dev llvm # the sanitizer build, libFuzzer, llvm-symbolizer for its reports
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils desktop-file-utils
  cups cups-client cups-bsd printer-driver-cups-pdf poppler-utils
  openbox wmctrl # the window-manager tests of the secondary windows
)

case "${1:-}" in
"") packages=("${programma[@]}") ;;
--tests) packages=("${programma[@]}" "${prove[@]}") ;;
*)
  echo "usage: $0 [--tests]" >&2
  exit 2
  ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "install-deps.sh: missing Debian packages: ${missing[*]}" >&2
comando="apt-get install --no-install-recommends ${missing[*]}"
da_root() {
  echo "install-deps.sh: $1; as root, run:" >&2
  echo "  $comando" >&2
  exit 1
}

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null; then
  sudo=(sudo)
else
  da_root "not root and no sudo"
fi
apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive LC_ALL=C apt-get -q)

# apt-get update does not wait for the lists' lock (an automatic update, a software centre):
# try again until it is free, for up to ten minutes.
errori=$(mktemp)
trap 'rm -f "$errori"' EXIT
for ((tentativo = 0; ; ++tentativo)); do
  if "${apt[@]}" update </dev/null 2>"$errori"; then
    cat "$errori" >&2
    break
  fi
  if ! grep -q 'Could not get lock' "$errori" || [ "$tentativo" -ge 300 ]; then
    cat "$errori" >&2
    da_root "the package lists could not be updated"
  fi
  if [ "$tentativo" -eq 0 ]; then
    echo "install-deps.sh: another package manager holds apt's lock; waiting for it" >&2
  fi
  sleep 2
done
# The installation itself waits for dpkg's lock.
"${apt[@]}" -o DPkg::Lock::Timeout=600 install -y --no-install-recommends "${missing[@]}" \
  </dev/null || da_root "the packages could not be installed"

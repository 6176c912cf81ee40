#!/usr/bin/env bash
# Installs what building and running the program need, builds the three programs and the icon
# (no tests) and starts the launcher, which starts the build that suits the screen (pass 1 or 2
# to start the 640x480 or the 800x600 build directly).
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
"") programma=Quorvane ;;
1 | 2) programma="Quorvane$1" ;;
*)
  echo "usage: $0 [1|2]" >&2
  exit 2
  ;;
esac
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "start.sh: no graphical display (neither DISPLAY nor WAYLAND_DISPLAY is set); run it from a desktop session." >&2
  exit 1
fi
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANE_TESTS=OFF
cmake --build build -j"$(nproc)"
exec "build/bin/$programma"

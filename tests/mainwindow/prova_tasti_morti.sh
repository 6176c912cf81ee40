#!/usr/bin/env bash
# Runs the dead-key test program on an X server of its own, where Qt uses its compose input
# context.
#   prova_tasti_morti.sh PROGRAMMA
# Exits 77 (skipped) only when no X server can be had here.
set -euo pipefail

SALTATO=77
for comando in Xvfb; do
  if ! command -v "$comando" >/dev/null; then
    echo "skipped: $comando is not installed"
    exit $SALTATO
  fi
done

lavoro=$(mktemp -d)
xvfb_pid=""
pulisci() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$lavoro"
}
trap pulisci EXIT

# An X server on a free display of its own, which it names itself.
coproc XVFB { exec Xvfb -displayfd 1 -screen 0 800x600x24 -nolisten tcp 2>"$lavoro/xvfb.log"; }
xvfb_pid=$XVFB_PID
numero=""
if ! read -r -t 30 -u "${XVFB[0]}" numero || [ -z "$numero" ]; then
  echo "skipped: Xvfb did not start"
  cat "$lavoro/xvfb.log"
  exit $SALTATO
fi
export DISPLAY=":$numero"
unset WAYLAND_DISPLAY

# The compose tables are chosen by the locale; C.UTF-8 takes the UTF-8 one.
export QT_QPA_PLATFORM=xcb QT_IM_MODULE=compose LC_ALL=C.UTF-8
exec "$1"

#!/usr/bin/env bash
# Runs a test program on an X server of its own with openbox managing its windows.
#   con_gestore.sh WxH PROGRAM [ARGUMENTS...]
# Exits 77 (skipped) when no X server or window manager can be had here.
set -euo pipefail

SALTATO=77
for comando in Xvfb openbox wmctrl xdotool xprop; do
  if ! command -v "$comando" >/dev/null; then
    echo "skipped: $comando is not installed"
    exit $SALTATO
  fi
done

geometria=$1
shift
lavoro=$(mktemp -d)
da_fermare=()
pulisci() {
  for pid in "${da_fermare[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$lavoro"
}
trap pulisci EXIT

# An X server on a free display of its own, which it names itself.
coproc XVFB { exec Xvfb -displayfd 1 -screen 0 "${geometria}x24" -nolisten tcp 2>"$lavoro/xvfb.log"; }
da_fermare+=("$XVFB_PID")
numero=""
if ! read -r -t 30 -u "${XVFB[0]}" numero || [ -z "$numero" ]; then
  echo "skipped: Xvfb did not start"
  cat "$lavoro/xvfb.log"
  exit $SALTATO
fi
export DISPLAY=":$numero"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

# The window manager, with a configuration of its own and no session.
export XDG_CONFIG_HOME="$lavoro/config" XDG_CACHE_HOME="$lavoro/cache"
openbox --sm-disable >"$lavoro/openbox.log" 2>&1 &
da_fermare+=("$!")
for _ in $(seq 100); do
  wmctrl -m >/dev/null 2>&1 && break
  sleep 0.1
done
if ! wmctrl -m >/dev/null 2>&1; then
  echo "skipped: openbox did not start"
  cat "$lavoro/openbox.log"
  exit $SALTATO
fi

"$@"

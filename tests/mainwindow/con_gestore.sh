#!/usr/bin/env bash
# Runs a test program on an X server of its own with openbox managing its windows.
#   con_gestore.sh WxH PROGRAM [ARGUMENTS...]
# Exits 77 (skipped) when no X server or window manager can be had here.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb_proprio.sh"
richiedi Xvfb openbox wmctrl xdotool xprop

geometria=$1
shift
avvia_xvfb "$geometria"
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

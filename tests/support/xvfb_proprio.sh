# Sourced by the test scripts that need a real X display: a work folder and the processes to
# stop, both cleaned up at exit, the check for the commands a script needs, and an X server of
# the script's own. A script that cannot have them exits 77, which CTest reports as skipped.

SALTATO=77
lavoro=$(mktemp -d)
da_fermare=()
pulisci() {
  for pid in "${da_fermare[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$lavoro"
}
trap pulisci EXIT

# Skips the test unless every command named is installed.
richiedi() {
  local comando
  for comando in "$@"; do
    if ! command -v "$comando" >/dev/null; then
      echo "skipped: $comando is not installed"
      exit $SALTATO
    fi
  done
}

# An X server of WxH on a free display, which it names itself; DISPLAY then names it.
avvia_xvfb() {
  coproc XVFB { exec Xvfb -displayfd 1 -screen 0 "$1x24" -nolisten tcp 2>"$lavoro/xvfb.log"; }
  da_fermare+=("$XVFB_PID")
  local numero=""
  if ! read -r -t 30 -u "${XVFB[0]}" numero || [ -z "$numero" ]; then
    echo "skipped: Xvfb did not start"
    cat "$lavoro/xvfb.log"
    exit $SALTATO
  fi
  export DISPLAY=":$numero"
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM
}

#!/usr/bin/env bash
# Runs the real launcher on an X server of its own and checks which build's window appears.
#   prova_avvio.sh schermo BIN WxH ATTESO [VAR=VALORE...]  the launcher in BIN on a WxH screen
#   prova_avvio.sh installazione BUILD                       installs BUILD into a temporary
#                                       prefix and starts the installed command on 800x600
#   prova_avvio.sh senza_schermo PROGRAMMA...                 each program without a display
# Exits 77 (skipped) only when no X server can be had here.
set -euo pipefail

# Started with no display at all, the program says so in one line and ends with status 1; given
# a display where no server answers, it ends with Qt's warnings, one line of ours and status 1.
prova_senza_schermo() {
  local programma=$1 nome esito=0
  nome=$(basename "$programma")
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$programma" \
    >"$lavoro/uscita.log" 2>"$lavoro/errori.log" </dev/null || esito=$?
  if [ "$esito" -ne 1 ] || [ "$(wc -l <"$lavoro/errori.log")" -ne 1 ] ||
    [ -s "$lavoro/uscita.log" ] ||
    ! grep -q "^$nome: nessuno schermo grafico" "$lavoro/errori.log"; then
    echo "FAIL: $programma without a display ended with status $esito and said:" >&2
    cat "$lavoro/uscita.log" "$lavoro/errori.log" >&2
    exit 1
  fi
  echo "ok: $programma without a display: $(cat "$lavoro/errori.log")"

  local numero=9999
  while [ -e "/tmp/.X11-unix/X$numero" ] || [ -e "/tmp/.X$numero-lock" ]; do
    numero=$((numero - 1))
  done
  esito=0
  env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=":$numero" "$programma" \
    >"$lavoro/uscita.log" 2>"$lavoro/errori.log" </dev/null || esito=$?
  if [ "$esito" -ne 1 ] || [ -s "$lavoro/uscita.log" ] ||
    ! tail -n1 "$lavoro/errori.log" | grep -q "^$nome: impossibile aprire lo schermo grafico"; then
    echo "FAIL: $programma on a display with no server ended with status $esito and said:" >&2
    cat "$lavoro/uscita.log" "$lavoro/errori.log" >&2
    exit 1
  fi
  echo "ok: $programma on a display with no server: $(tail -n1 "$lavoro/errori.log")"
}

source "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb_proprio.sh"

if [ "${1:-}" = senza_schermo ]; then
  shift
  for programma in "$@"; do prova_senza_schermo "$programma"; done
  exit 0
fi

richiedi Xvfb xdotool

# Waits for a shown window of the program named $1 (its X class instance) and prints its id.
attendi_finestra() {
  timeout 30 xdotool search --sync --onlyvisible --classname "^$1\$" 2>/dev/null | head -n1 || true
}

# Starts the launcher $1 (with the environment $3...) and checks that build $2 appears, alone,
# and that the launcher ends with status 0; prints the main program's process id.
prova_launcher() {
  local launcher=$1 atteso=$2
  shift 2
  env "$@" "$launcher" >"$lavoro/launcher.log" 2>&1 &
  local pid_launcher=$!
  da_fermare+=("$pid_launcher")
  local finestra
  finestra=$(attendi_finestra "$atteso")
  if [ -z "$finestra" ]; then
    echo "FAIL: no window of $atteso appeared" >&2
    xwininfo -root -tree 2>/dev/null | grep -i quorvane >&2 || true
    cat "$lavoro/launcher.log" >&2
    exit 1
  fi
  local esito=0
  wait "$pid_launcher" || esito=$?
  if [ "$esito" -ne 0 ]; then
    echo "FAIL: the launcher ended with status $esito" >&2
    exit 1
  fi
  local pid
  pid=$(xdotool getwindowpid "$finestra")
  da_fermare+=("$pid")
  for altro in Quorvane1 Quorvane2; do
    if [ "$altro" != "$atteso" ] && xdotool search --classname "^$altro\$" >/dev/null 2>&1; then
      echo "FAIL: a window of $altro appeared too" >&2
      exit 1
    fi
  done
  echo "$pid"
}

case "${1:-}" in
schermo)
  bin=$2 geometria=$3 atteso=$4
  shift 4
  avvia_xvfb "$geometria"
  pid=$(prova_launcher "$bin/Quorvane" "$atteso" "$@")
  eseguibile=$(readlink "/proc/$pid/exe")
  if [ "$eseguibile" != "$(readlink -f "$bin/$atteso")" ]; then
    echo "FAIL: the window belongs to $eseguibile"
    exit 1
  fi
  echo "ok: on $geometria ${*:-} the launcher started $atteso"
  ;;
installazione)
  build=$2
  prefisso="$lavoro/prefisso con spazio"
  # The user's own installation keeps its manifest: this one installs every rule (all are of
  # CMake's default component) and so writes install_manifest_Unspecified.txt instead.
  manifesto_utente="$build/install_manifest.txt"
  prima=$(cat "$manifesto_utente" 2>/dev/null || echo assente)
  manifesto="$build/install_manifest_Unspecified.txt"
  rm -f "$manifesto"
  pulisci_manifesto() { rm -f "$manifesto"; pulisci; }
  trap pulisci_manifesto EXIT
  "${CMAKE:-cmake}" --install "$build" --prefix "$prefisso" --strip --component Unspecified \
    >"$lavoro/install.log"
  if [ "$(cat "$manifesto_utente" 2>/dev/null || echo assente)" != "$prima" ]; then
    echo "FAIL: the installation rewrote $manifesto_utente"
    exit 1
  fi
  cartella="$prefisso/lib/quorvane"
  for file in Quorvane Quorvane1 Quorvane2 Quorvane.ini; do
    [ -f "$cartella/$file" ] || { echo "FAIL: $cartella/$file is missing"; exit 1; }
  done
  for file in Quorvane Quorvane1 Quorvane2; do
    if readelf -S "$cartella/$file" | grep -q '\.debug_info'; then
      echo "FAIL: $cartella/$file is not stripped"
      exit 1
    fi
  done
  # The manifest lists every file installed, once, and nothing else, so that removing what it
  # lists uninstalls the program.
  if [ "$(sort "$manifesto")" != "$(find "$prefisso" ! -type d | sort -u)" ]; then
    echo "FAIL: the manifest is not the list of the files installed"
    diff <(sort "$manifesto") <(find "$prefisso" ! -type d | sort) || true
    exit 1
  fi
  [ -L "$prefisso/bin/quorvane" ] || { echo "FAIL: no command $prefisso/bin/quorvane"; exit 1; }
  voce="$prefisso/share/applications/quorvane.desktop"
  if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$voce"
  else
    echo "FAIL: desktop-file-validate is not installed"
    exit 1
  fi
  grep -qx 'Name=Quorvane SMS' "$voce" || { echo "FAIL: the entry is not named Quorvane SMS"; exit 1; }
  grep -qx "Exec=\"$prefisso/bin/quorvane\"" "$voce" || { echo "FAIL: the entry's command"; cat "$voce"; exit 1; }
  grep -qx 'Icon=quorvane' "$voce" || { echo "FAIL: the entry's icon"; exit 1; }
  for lato in 16 32 48 64 128 256; do
    [ -s "$prefisso/share/icons/hicolor/${lato}x$lato/apps/quorvane.png" ] ||
      { echo "FAIL: no icon of $lato pixels"; exit 1; }
  done

  avvia_xvfb 800x600
  # As the desktop starts it: the command through the link, from another folder, no build tree.
  cd /
  pid=$(prova_launcher "$prefisso/bin/quorvane" Quorvane2)
  eseguibile=$(readlink "/proc/$pid/exe")
  if [ "$eseguibile" != "$(readlink -f "$cartella/Quorvane2")" ]; then
    echo "FAIL: the window belongs to $eseguibile, not to the installed Quorvane2"
    exit 1
  fi
  prova_senza_schermo "$prefisso/bin/quorvane"

  xargs -d '\n' rm <"$manifesto"
  rimasti=$(find "$prefisso" ! -type d)
  if [ -n "$rimasti" ]; then
    echo "FAIL: removing what the manifest lists left $rimasti"
    exit 1
  fi
  echo "ok: the installed command started $eseguibile; the manifest removed every file"
  ;;
*)
  echo "uso: $0 schermo BIN WxH ATTESO [VAR=VALORE...] | installazione BUILD |" \
    "senza_schermo PROGRAMMA..." >&2
  exit 2
  ;;
esac

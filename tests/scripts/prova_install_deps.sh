#!/usr/bin/env bash
# scripts/install-deps.sh against stand-ins for dpkg-query, apt-get, sudo and id: what it asks
# apt for in each mode, as root, through sudo, without either, behind a held lock, and when
# apt fails.
#   prova_install_deps.sh SCRIPT
set -euo pipefail
script=$(realpath "$1")
lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT

finti=$lavoro/finti
strumenti=$lavoro/strumenti
mkdir -p "$finti" "$strumenti"
# The script sees only these tools, so a real sudo or apt-get on this machine plays no part.
for strumento in env grep cat mktemp rm sleep; do
  ln -s "$(command -v "$strumento")" "$strumenti/$strumento"
done
cat >"$finti/dpkg-query" <<'FINE'
#!/bin/sh
# dpkg-query -W -f=FORMAT PACKAGE: installed when listed in $INSTALLATI.
for ultimo; do :; done
grep -qx "$ultimo" "$INSTALLATI" || exit 1
printf 'install ok installed'
FINE
cat >"$finti/id" <<'FINE'
#!/bin/sh
echo "$UTENTE"
FINE
# sudo only where a case puts its folder on the path.
mkdir "$lavoro/sudo"
cat >"$lavoro/sudo/sudo" <<'FINE'
#!/bin/sh
echo "sudo $*" >>"$REGISTRO"
exec "$@"
FINE
chmod +x "$lavoro/sudo/sudo"
cat >"$finti/apt-get" <<'FINE'
#!/bin/sh
echo "apt-get $*" >>"$REGISTRO"
case " $* " in
*" update "*)
  bloccato=$(cat "$BLOCCHI")
  if [ "$bloccato" -gt 0 ]; then
    echo $((bloccato - 1)) >"$BLOCCHI"
    echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 1 (apt-get)" >&2
    exit 100
  fi
  ;;
*" install "*) exit "$ESITO_INSTALL" ;;
esac
FINE
chmod +x "$finti"/*

fallito=0
errore() {
  echo "FAIL ($caso): $*" >&2
  echo "--- apt calls:" >&2
  cat "$REGISTRO" >&2
  echo "--- said:" >&2
  cat "$lavoro/detto" >&2
  fallito=1
}

# esegui CASE UID INSTALLED-FILE LOCKS INSTALL-STATUS [ARG]: runs the script, sets $esito.
esegui() {
  caso=$1
  export UTENTE=$2 INSTALLATI=$3 ESITO_INSTALL=$5
  export REGISTRO=$lavoro/registro BLOCCHI=$lavoro/blocchi
  : >"$REGISTRO"
  echo "$4" >"$BLOCCHI"
  shift 5
  esito=0
  PATH="${CON_SUDO:+$lavoro/sudo:}$finti:$strumenti" /bin/bash "$script" "$@" >"$lavoro/detto" 2>&1 </dev/null || esito=$?
}

# The packages the last install asked for, one a line, sorted.
chiesti() {
  grep ' install ' "$REGISTRO" | sed 's/.* --no-install-recommends //' | tr ' ' '\n' | sort
}

: >"$lavoro/nessuno"
solo_prova=(clang libgtest-dev cups printer-driver-cups-pdf xvfb xdotool)

# As root on a machine with nothing: the program's packages, and no test package.
esegui "start, root, nothing installed" 0 "$lavoro/nessuno" 0 0
[ "$esito" -eq 0 ] || errore "status $esito"
chiesti >"$lavoro/programma"
for p in g++ cmake qt6-base-dev qt6-base-private-dev libcups2-dev fonts-liberation; do
  grep -qx "$p" "$lavoro/programma" || errore "$p not installed"
done
for p in "${solo_prova[@]}"; do
  ! grep -qx "$p" "$lavoro/programma" || errore "the test package $p installed"
done
grep -q "missing Debian packages: .*qt6-base-dev" "$lavoro/detto" || errore "the missing are not named"
[ "$(head -n1 "$REGISTRO")" = "apt-get -q update" ] || errore "the lists are not updated first"
grep -q "^apt-get -q -o DPkg::Lock::Timeout=[1-9][0-9]* install -y " "$REGISTRO" ||
  errore "the install does not wait for dpkg's lock"
CON_SUDO=1 esegui "root with sudo" 0 "$lavoro/nessuno" 0 0
! grep -q '^sudo' "$REGISTRO" || errore "sudo used by root"

# Everything the program needs is there: the start command asks apt for nothing.
esegui "start, all installed" 1000 "$lavoro/programma" 0 0
[ "$esito" -eq 0 ] && [ ! -s "$REGISTRO" ] && [ ! -s "$lavoro/detto" ] || errore "status $esito"

# The tests' packages on top of the program's: only those, the test packages among them.
esegui "tests, program installed" 0 "$lavoro/programma" 0 0 --tests
[ "$esito" -eq 0 ] || errore "status $esito"
chiesti >"$lavoro/prove"
for p in "${solo_prova[@]}"; do
  grep -qx "$p" "$lavoro/prove" || errore "$p not installed"
done
[ -z "$(comm -12 "$lavoro/programma" "$lavoro/prove")" ] || errore "installed packages asked again"

# Neither root nor sudo: the one command to run, a failure, and apt left alone.
esegui "user without sudo" 1000 "$lavoro/nessuno" 0 0
[ "$esito" -ne 0 ] || errore "status 0"
[ ! -s "$REGISTRO" ] || errore "apt-get was run"
[ "$(grep -c '^  apt-get install' "$lavoro/detto")" -eq 1 ] || errore "not one command"
[ "$(grep '^  apt-get install --no-install-recommends ' "$lavoro/detto" | cut -d' ' -f6- |
  tr ' ' '\n' | sort)" = "$(cat "$lavoro/programma")" ] || errore "the command's packages"

# A user with sudo: both apt calls through it.
CON_SUDO=1 esegui "user with sudo" 1000 "$lavoro/nessuno" 0 0
[ "$esito" -eq 0 ] || errore "status $esito"
[ "$(grep -c '^sudo env DEBIAN_FRONTEND=noninteractive LC_ALL=C apt-get' "$REGISTRO")" -eq 2 ] ||
  errore "apt-get not run through sudo"

# The lists' lock held by another apt for two tries: it waits, says so once, then installs.
esegui "lock held" 0 "$lavoro/nessuno" 2 0
[ "$esito" -eq 0 ] || errore "status $esito"
[ "$(grep -c ' update$' "$REGISTRO")" -eq 3 ] || errore "update not tried again"
[ "$(grep -c 'waiting for it' "$lavoro/detto")" -eq 1 ] || errore "the wait is not told once"
grep -q ' install ' "$REGISTRO" || errore "nothing installed after the wait"

# apt fails: the failure is the script's, with the command to run as root.
esegui "install fails" 0 "$lavoro/nessuno" 0 100
[ "$esito" -ne 0 ] || errore "status 0"
grep -q '^  apt-get install --no-install-recommends ' "$lavoro/detto" || errore "no command"

# An unknown argument.
esegui "bad argument" 0 "$lavoro/nessuno" 0 0 --tutto
[ "$esito" -eq 2 ] && [ ! -s "$REGISTRO" ] || errore "status $esito"

[ "$fallito" -eq 0 ] && echo "ok: install-deps.sh"
exit "$fallito"

#!/usr/bin/env bash
# Runs the dead-key test program on an X server of its own, where Qt uses its compose input
# context.
#   prova_tasti_morti.sh PROGRAMMA
# Exits 77 (skipped) only when no X server can be had here.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb_proprio.sh"
richiedi Xvfb
avvia_xvfb 800x600

# The compose tables are chosen by the locale; C.UTF-8 takes the UTF-8 one.
export QT_QPA_PLATFORM=xcb QT_IM_MODULE=compose LC_ALL=C.UTF-8
"$1"

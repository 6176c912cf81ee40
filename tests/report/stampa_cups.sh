#!/usr/bin/env bash
# Prints the report through the real spooler into a PDF printer and reads the file back; a
# queue that refuses the job must give the printing error and no file, and so must a spooler
# that does not answer, within a bound. On spoolers of its own it checks what the printer makes
# of a job that the spooler aborted and of a queue's earlier jobs.
# Usage: stampa_cups.sh <program that prints the report on the default printer>
#        <program that asks the spooler about a job once it has ended>
# Exit 77 (skipped) without root, who alone may start the spooler and add a printer.
set -euo pipefail

programma="$1"
domanda="$2"
coda=QuorvaneReport
saltato=77

# The spooler's answers are read as text, so they must not come in the user's language.
export LC_ALL=C.UTF-8
unset LANGUAGE
PATH=$PATH:/usr/sbin:/sbin

if [ "$(id -u)" -ne 0 ]; then
    echo "skipped: starting the spooler and adding a printer need root"
    exit $saltato
fi
for comando in cupsd lpadmin lpstat cupsaccept cupsreject cupsenable cupsdisable pdfinfo \
    pdftotext; do
    if ! command -v "$comando" >/dev/null; then
        echo "missing $comando: scripts/install-deps.sh installs it" >&2
        exit 1
    fi
done
conf=/etc/cups/cups-pdf.conf
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
for file in "$conf" "$ppd"; do
    [ -f "$file" ] || { echo "missing $file: scripts/install-deps.sh installs it" >&2; exit 1; }
done

# One run at a time on a machine: two runs would share the queue, the output folder and the
# spooler one of them started.
if command -v flock >/dev/null; then
    exec 9>/tmp/quorvane-report-spooler.lock
    flock -w 240 9 || { echo "another run of this test holds the spooler" >&2; exit 1; }
fi

lavoro=$(mktemp -d)
pid_spooler=""
pid_senza_storia=""
pid_con_storia=""
predefinita_prima=""
coda_aggiunta=0
nuovi=()
pulizia() {
    if [ ${#nuovi[@]} -gt 0 ]; then rm -f "${nuovi[@]}"; fi
    if [ "$coda_aggiunta" = 1 ]; then
        # Left taking jobs from everyone even if its removal fails.
        cupsaccept "$coda" || true
        cupsenable "$coda" || true
        lpadmin -p "$coda" -u allow:all || true
        lpadmin -x "$coda" || true
    fi
    if [ -n "$predefinita_prima" ]; then lpadmin -d "$predefinita_prima" || true; fi
    ferma "$pid_con_storia"
    ferma "$pid_senza_storia"
    ferma "$pid_spooler"
    rm -rf "$lavoro"
}
# A spooler we started, stopped by its own id, and killed if it does not end within ten seconds;
# one that a signal holds is let go on first.
ferma() {
    [ -n "$1" ] || return 0
    kill -CONT "$1" 2>/dev/null || true
    kill "$1" 2>/dev/null || true
    for _ in $(seq 100); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}
trap pulizia EXIT

in_funzione() { lpstat -r 2>/dev/null | grep -qx "scheduler is running"; }

# One spooler only: ours runs just for this test, and only when none runs already.
if ! in_funzione; then
    # Without the lock's descriptor, which a spooler left running would hold for ever.
    cupsd -f </dev/null >"$lavoro/cupsd.log" 2>&1 9>&- &
    pid_spooler=$!
    for _ in $(seq 300); do in_funzione && break; sleep 0.1; done
    in_funzione || { echo "the spooler did not start" >&2; cat "$lavoro/cupsd.log" >&2; exit 1; }
fi

predefinita_prima=$(env -u PRINTER -u LPDEST lpstat -d 2>/dev/null |
    sed -n 's/^system default destination: //p')
coda_aggiunta=1
# With the default filters the PDF's text cannot be extracted; pdftocairo keeps it.
if ! lpadmin -p "$coda" -E -v cups-pdf:/ -P "$ppd" \
    -o pdftops-renderer-default=pdftocairo -o TitlePref=1 2>"$lavoro/lpadmin.log"; then
    echo "the PDF printer could not be added:" >&2
    cat "$lavoro/lpadmin.log" >&2
    exit 1
fi
lpadmin -d "$coda"
# PRINTER and LPDEST, and a Default line of an lpoptions file, would override the default.
predefinita=$(env -u PRINTER -u LPDEST lpstat -d 2>/dev/null |
    sed -n 's/^system default destination: //p')
if [ "$predefinita" != "$coda" ]; then
    echo "the program would print on ${predefinita:-no printer}, not on $coda (an lpoptions file?)" >&2
    exit 1
fi

# cups-pdf writes into the Out folder of its configuration, under the job owner's home.
uscita=$(awk '$1 == "Out" { print $2 }' "$conf")
uscita=${uscita:-'${HOME}/PDF'}
casa=$(getent passwd "$(id -un)" | cut -d: -f6)
uscita=${uscita//'${HOME}'/$casa}
uscita=${uscita//'${USER}'/$(id -un)}
mkdir -p "$uscita"
touch "$lavoro/prima"

# Runs the program ($@: its arguments) and keeps its exit code in $esito; one that hangs is
# ended after two minutes (exit 124).
stampa() {
    esito=0
    env -u PRINTER -u LPDEST timeout 120 "$programma" "$@" </dev/null 9>&- || esito=$?
}
lavori() { lpstat -W all -o "$coda" 2>/dev/null | wc -l; }
# A job's file appears, empty, before the job ends: wait for the queue, not for the file.
attendi_coda() {
    for _ in $(seq 600); do
        [ -z "$(lpstat -o "$coda" 2>/dev/null)" ] && return
        sleep 0.1
    done
    echo "the queue did not empty" >&2
    lpstat -o "$coda" >&2
    exit 1
}
nuovi_pdf() { find "$uscita" -maxdepth 1 -name '*.pdf' -newer "$lavoro/prima"; }

# Refused by the queue or stopped (known before the job), from the toolbar and from the
# preview; refused for its user (known only from the job that was not created).
rifiutata() {
    local come=$1
    shift
    local prima_lavori
    prima_lavori=$(lavori)
    stampa "$@"
    if [ "$esito" != 3 ]; then
        echo "$come: expected the printing error alone (exit 3), got exit $esito" >&2
        exit 1
    fi
    attendi_coda
    if [ "$(lavori)" != "$prima_lavori" ] || [ -n "$(nuovi_pdf)" ]; then
        echo "$come: a refused print left a job or a PDF" >&2
        lpstat -W all -o "$coda" >&2
        mapfile -t -O ${#nuovi[@]} nuovi < <(nuovi_pdf)
        exit 1
    fi
    echo "$come: refused and reported"
}
cupsreject "$coda"
rifiutata "queue refusing jobs, toolbar"
rifiutata "queue refusing jobs, preview" anteprima
cupsaccept "$coda"
# A stopped queue would hold the job without printing it, as long as nobody restarts it.
cupsdisable "$coda"
rifiutata "queue stopped, toolbar"
cupsenable "$coda"
lpadmin -p "$coda" -u deny:"$(id -un)"
rifiutata "user not allowed, toolbar"
lpadmin -p "$coda" -u allow:all

stampa
if [ "$esito" != 0 ]; then
    echo "printing on an accepting queue failed (exit $esito)" >&2
    exit 1
fi
attendi_coda

mapfile -t nuovi < <(nuovi_pdf)
if [ ${#nuovi[@]} -ne 1 ]; then
    echo "expected one new PDF in $uscita, found ${#nuovi[@]}" >&2
    exit 1
fi
pdf=${nuovi[0]}
echo "printed: $pdf"

pagine=$(pdfinfo "$pdf" | awk '$1 == "Pages:" { print $2 }')
if [ "$pagine" != 2 ]; then
    echo "expected 2 pages, got ${pagine:-none}" >&2
    exit 1
fi

# Each page's texts in this order; runs of blanks count as one.
controlla_pagina() {
    local pagina=$1
    shift
    local testo resto
    testo=$(pdftotext -layout -f "$pagina" -l "$pagina" "$pdf" - | tr -s ' ')
    resto=$testo
    for atteso in "$@"; do
        if [[ "$resto" != *"$atteso"* ]]; then
            echo "page $pagina: \"$atteso\" missing or out of order; the page reads:" >&2
            echo "$testo" >&2
            exit 1
        fi
        resto=${resto#*"$atteso"}
    done
}

titolo="- QUORVANE SMS - Report di programmazione -"
controlla_pagina 1 "Pag.1 di 2" "$titolo" "Cognome e Nome: Rossi Mario" \
    "Rag. Sociale: Impianti Rossi" "Località: Torino" "CAP: 10100" "DATI DI PROGRAMMAZIONE" \
    "Codice periferica: 0042" "Messaggio Dati Utente: Allarme impianto Rossi: chiamare subito il" \
    "numero del custode" "INGRESSO 1 - Messaggio: INTRUSIONE" "Numero: 3331234567 (SMS)" \
    "INGRESSO 2 - Messaggio:" "INGRESSO 3 - Messaggio:" "Numero:"
controlla_pagina 2 "Pag.2 di 2" "$titolo" "INGRESSO 4 - Messaggio: GUASTO" "INGRESSO 5" \
    "BATTERIA SCARICA - Messaggio: BATTERIA BASSA" "USCITA 1" \
    "Codice di attivazione: ON1234 Risposta: USCITA ATTIVA" "USCITA 4" \
    "Codice di disattivazione: OFF444 Risposta:" "Codice Richiesta Stato: STATO1"
echo "the report came out of the spooler as two pages with its texts in order"

# The queue now holds a finished job of this user; refused for the user, the new print lists
# no job of its own, and that earlier one must not be taken for it.
touch "$lavoro/prima"
lpadmin -p "$coda" -u deny:"$(id -un)"
rifiutata "user not allowed, queue holding an earlier job of the user"
lpadmin -p "$coda" -u allow:all

# A spooler of our own in folder $1, on a socket of its own, so that no other spooler's
# settings change; $2 says whether it keeps the history of finished jobs. Its id goes into
# $pid_privato.
spooler_privato() {
    local radice=$1 storia=$2
    mkdir -p "$radice/etc" "$radice/spool/tmp" "$radice/cache" "$radice/run" "$radice/log"
    cat >"$radice/etc/cups-files.conf" <<FINE
ServerRoot $radice/etc
RequestRoot $radice/spool
TempDir $radice/spool/tmp
CacheDir $radice/cache
StateDir $radice/run
AccessLog $radice/log/access_log
ErrorLog $radice/log/error_log
PageLog $radice/log/page_log
FileDevice Yes
FINE
    cat >"$radice/etc/cupsd.conf" <<FINE
Listen $radice/run/cups.sock
Browsing No
PreserveJobHistory $storia
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
FINE
    cupsd -f -c "$radice/etc/cupsd.conf" -s "$radice/etc/cups-files.conf" </dev/null \
        >"$radice/log/cupsd.log" 2>&1 9>&- &
    pid_privato=$!
}

# A spooler that keeps no job history forgets a job as soon as it has printed, which a fast
# printer does before the program can look for it: the print must still count as good. Its
# queue throws the document away.
radice=$lavoro/senza-storia
spooler_privato "$radice" No
pid_senza_storia=$pid_privato
# Runs a command or function as a client of that spooler alone: neither the machine's nor the
# user's printer settings are read.
senza_storia() {
    CUPS_SERVER=$radice/run/cups.sock CUPS_SERVERROOT=$radice/etc HOME=$radice "$@"
}
for _ in $(seq 300); do senza_storia in_funzione && break; sleep 0.1; done
senza_storia in_funzione || { echo "the spooler without history did not start" >&2; exit 1; }
senza_storia lpadmin -p Scarto -E -v file:///dev/null -m raw 2>/dev/null
senza_storia lpadmin -d Scarto
for prova in 1 2 3; do
    senza_storia stampa
    if [ "$esito" != 0 ]; then
        echo "printing on a spooler without job history failed (exit $esito, print $prova)" >&2
        exit 1
    fi
done
for _ in $(seq 600); do [ -z "$(senza_storia lpstat -o Scarto 2>/dev/null)" ] && break; sleep 0.1; done
if [ -n "$(senza_storia lpstat -W all -o Scarto 2>/dev/null)" ]; then
    echo "the spooler without history still lists jobs:" >&2
    senza_storia lpstat -W all -o Scarto >&2
    exit 1
fi
senza_storia cupsreject Scarto
senza_storia stampa
if [ "$esito" != 3 ]; then
    echo "spooler without history, queue refusing jobs: expected exit 3, got $esito" >&2
    exit 1
fi
senza_storia cupsaccept Scarto
echo "a spooler without job history: three prints reported good, a refused one reported"

# A spooler that does not answer (held by a signal; a print server that has gone away is the
# same) must give the printing error within the bound, instead of holding the window for as
# long as the spooler sleeps; once it answers again, printing works again.
limite=20
kill -STOP "$pid_senza_storia"
inizio=$(date +%s%N)
senza_storia stampa
durata=$((($(date +%s%N) - inizio) / 1000000))
kill -CONT "$pid_senza_storia"
if [ "$esito" != 3 ] || [ "$durata" -gt $((limite * 1000)) ]; then
    echo "spooler not answering: expected exit 3 within ${limite} s, got exit $esito after $durata ms" >&2
    exit 1
fi
senza_storia stampa
if [ "$esito" != 0 ]; then
    echo "the spooler answers again, but printing failed (exit $esito)" >&2
    exit 1
fi
echo "a spooler not answering: the printing error after $durata ms; printing works once it answers"

# A spooler that keeps its history, with a queue whose backend fails: the port it names does not
# exist, and the queue aborts the job.
radice_storia=$lavoro/con-storia
spooler_privato "$radice_storia" Yes
pid_con_storia=$pid_privato
con_storia() {
    CUPS_SERVER=$radice_storia/run/cups.sock CUPS_SERVERROOT=$radice_storia/etc \
        HOME=$radice_storia "$@"
}
for _ in $(seq 300); do con_storia in_funzione && break; sleep 0.1; done
con_storia in_funzione || { echo "the spooler with history did not start" >&2; exit 1; }
con_storia lpadmin -p Guasto -E -v "serial:$lavoro/nessuna-porta" -m raw \
    -o printer-error-policy=abort-job 2>/dev/null
documento=$lavoro/documento.txt
echo "Report di prova" >"$documento"

# Hands the document to queue $1 as the printer does, lets the spooler finish the job, and then
# has the printer ask about it; the answer goes into $preso, the job's id into $id_lavoro.
chiedi_dopo_la_fine() {
    local riga
    coproc DOMANDA { con_storia "$domanda" "$1" "$documento" 9>&-; }
    if ! read -r -t 60 -u "${DOMANDA[0]}" riga || [[ "$riga" != "lavoro "[1-9]* ]]; then
        echo "queue $1 took no job: ${riga:-no answer}" >&2
        exit 1
    fi
    id_lavoro=${riga#lavoro }
    for _ in $(seq 600); do
        con_storia lpstat -W completed -o "$1" 2>/dev/null | grep -q "^$1-$id_lavoro " && break
        sleep 0.1
    done
    if ! con_storia lpstat -W completed -o "$1" 2>/dev/null | grep -q "^$1-$id_lavoro "; then
        echo "job $id_lavoro on $1 did not end" >&2
        exit 1
    fi
    echo >&"${DOMANDA[1]}"
    read -r -t 60 -u "${DOMANDA[0]}" preso || preso="no answer"
    wait "$DOMANDA_PID" || true
}
chiedi_dopo_la_fine Guasto
if ! grep -q "\[Job $id_lavoro\] Job aborted" "$radice_storia/log/error_log"; then
    echo "the failing queue did not abort job $id_lavoro" >&2
    exit 1
fi
if [ "$preso" != "non preso" ]; then
    echo "an aborted job counted as printed ($preso)" >&2
    exit 1
fi
# The same queue, mended, now holds that aborted job of the user: a new job is still ours.
con_storia lpadmin -p Guasto -v file:///dev/null
chiedi_dopo_la_fine Guasto
if [ "$preso" != "preso" ]; then
    echo "a printed job after an aborted one of the same user counted as failed ($preso)" >&2
    exit 1
fi
echo "an aborted job counts as failed; a job after it on the same queue counts as printed"

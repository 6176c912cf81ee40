// Form1: the report's entry points, "Stampa" and "Anteprima Stampa".
#include "mainwindow/Form1.h"

#include "platform/PosizioneFinestra.h"
#include "platform/PuntatoreMouse.h"
#include "report/ComandiStampa.h"
#include "report/DisegnoReport.h"

namespace {

ComandiStampa& comandiStampa(Form1& f) {
    if (!f.stampa)
        f.stampa = new ComandiStampa(
            f.profilo, f.datiStampa, [&f] { return f.StampaDati(); }, f.servizi.messaggi, &f);
    return *f.stampa;
}

} // namespace

void Form1::SpoolDati() {
    datiStampa = ::SpoolDati(configurazione(), larghezzaDivisione(profilo));
}

bool Form1::StampaDati() {
    return servizi.stampante != nullptr && StampaReport(*servizi.stampante, datiStampa);
}

void Form1::comandoStampa() {
    setEnabled(false);
    PuntatoreMouse::imposta(PuntatoreMouse::clessidra);
    SpoolDati();
    // Returns once the printing window has printed both pages and gone.
    comandiStampa(*this).mostraStatoStampa(true);
    setEnabled(true);
    // Not every window manager hands the activation back when a dialog closes; minimised with
    // the printing window, this window comes back before the message of a failed print.
    PosizioneFinestra::riportaEAttiva(this);
}

void Form1::comandoAnteprima() {
    PuntatoreMouse::imposta(PuntatoreMouse::clessidra);
    SpoolDati();
    setEnabled(false);
    // The preview's load restores the pointer; its unload enables this window again.
    comandiStampa(*this).apriAnteprima();
}

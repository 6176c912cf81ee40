// A started Form1 with a filled configuration and a recording printer, for the report windows.
#pragma once

#include "platform/CasellaTesto.h"
#include "report/Anteprima.h"
#include "report/ComandiStampa.h"
#include "report/SuperficieRegistrata.h"
#include "report/statoStampa.h"
#include "support/FinestraDiProva.h"

#include <QtTest/QTest>

struct ProvaReport {
    explicit ProvaReport(Profilo profilo = Profilo::Quorvane2)
        : prova(profilo), form(prova.avvia()) {
        form.servizi.stampante = &stampante;
        form.Text5[0]->impostaTesto("Rossi Mario");
        form.Text5[3]->impostaTesto("Torino");
        form.Text5[4]->impostaTesto("10100");
        form.Text4[0]->impostaTesto("INTRUSIONE");
        form.Text3[0]->impostaTesto("3331234567");
        form.Text1[0]->impostaTesto("ON1234");
        form.Text2[0]->impostaTesto("USCITA ATTIVA");
        // As when the user presses a button: the main window is active already, so its
        // activation does not come in the middle of a command.
        aAttiva = QTest::qWaitForWindowActive(&form);
    }

    // Presses "Anteprima Stampa".
    Anteprima* apriAnteprima() {
        form.Command1_Click(8);
        return form.stampa ? form.stampa->anteprima() : nullptr;
    }
    statoStampa* finestraStampa() const {
        return form.stampa ? form.stampa->finestraStampa() : nullptr;
    }

    // Declared first, so that the window goes before the printer it prints on.
    SuperficieRegistrata stampante;
    FinestraDiProva prova;
    Form1& form;
    bool aAttiva = false;
};

// Whether a text the report prints was in the last job.
inline bool stampato(const SuperficieRegistrata& s, const std::string& testo) {
    for (const std::string& t : s.testi())
        if (t == testo) return true;
    return false;
}

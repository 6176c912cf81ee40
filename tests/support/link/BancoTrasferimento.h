// The transfer wired to its test doubles: fake port, two timers on a manual clock, recorded
// windows, the installed address table, and a scripted device that is off until switched on.
#pragma once

#include "support/link/DispositivoScriptato.h"
#include "support/link/FakePorta.h"
#include "support/link/FinestreFinte.h"
#include "support/link/OrologioManuale.h"
#include "support/link/TabellaSpedita.h"

#include "link/Trasferimento.h"

#include <string>

struct BancoTrasferimento {
    OrologioManuale orologio;
    TimerManuale Timer1{orologio};
    TimerManuale Timer2{orologio};
    FakePorta porta;
    FinestreFinte finestre;
    TabellaIndirizzi tabella = TabellaSpedita();
    Trasferimento t{porta, Timer1, Timer2, finestre, tabella, recordDispositivo};
    DispositivoScriptato dispositivo{porta, orologio, tabella};

    BancoTrasferimento() {
        Timer1.alloScadere = [this] { t.Timer1_Timer(); };
        Timer2.alloScadere = [this] { t.Timer2_Timer(); };
        porta.OnComm = [this] { t.MSComm1_OnComm(); };
    }
    BancoTrasferimento(const BancoTrasferimento&) = delete;
    BancoTrasferimento& operator=(const BancoTrasferimento&) = delete;

    void ricevi(const std::string& chunk) { porta.ricevi(chunk); }
    void avanza(long ms) { orologio.avanza(ms); }

    // Nothing of the transfer is left that could act: no timer, no open port, no window.
    bool concluso() const {
        return !Timer1.attivo() && !Timer2.attivo() && !porta.PortOpen() && !finestre.statoCaricato;
    }
};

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
#include <vector>

// The data the device answers record r with in the scenarios: n(r) bytes of one letter.
inline std::string DatiRisposta(int r) {
    return std::string(static_cast<std::size_t>(byteSpediti(r)), static_cast<char>('a' + r % 26));
}

// The device's answer to the read request of record r of the installed table.
inline std::string Risposta(int r, const std::string& dati, bool ckGiusto = true) {
    return DispositivoScriptato::risposta(
        TabellaSpedita()[static_cast<std::size_t>(r)].valoreIndirizzo(), dati, ckGiusto);
}
inline std::string Risposta(int r, bool ckGiusto = true) {
    return Risposta(r, DatiRisposta(r), ckGiusto);
}

// Data that a framing by searching would misread: n(r) bytes of "A", "S" and 0xE4, the last
// one chosen so that the answer's check code is one of those three bytes as well.
inline std::string DatiInsidiosi(int r) {
    static const char insidiosi[] = {'A', 'S', '\xE4'};
    const std::size_t n = static_cast<std::size_t>(byteSpediti(r));
    const int indirizzo = TabellaSpedita()[static_cast<std::size_t>(r)].valoreIndirizzo();
    std::string dati;
    int ck = static_cast<int>(n + 3) ^ (indirizzo / 256) ^ (indirizzo % 256);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        dati += insidiosi[(static_cast<std::size_t>(r) + i) % 3];
        ck ^= static_cast<unsigned char>(dati.back());
    }
    dati += static_cast<char>(ck ^ static_cast<unsigned char>(insidiosi[r % 3]));
    return dati;
}

// One step of a scripted exchange: a chunk off the line, or the clock moving on.
struct Passo {
    enum { ricevi, avanza } tipo;
    std::string byte;
    long ms;
};
inline Passo R(const std::string& byte) {
    return {Passo::ricevi, byte, 0};
}
inline Passo T(long ms) {
    return {Passo::avanza, "", ms};
}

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
    void esegui(const std::vector<Passo>& passi) {
        for (const Passo& p : passi)
            p.tipo == Passo::ricevi ? ricevi(p.byte) : avanza(p.ms);
    }
    // Handshake and every record done at once, up to the "A" that ends the records.
    void finoAllUltimoA(int modo) {
        ricevi("A");
        for (int r = 1; r <= recordDispositivo; ++r) {
            ricevi("A");
            ricevi(modo == ModoTrasferimento::scrittura ? std::string("\xE4") : Risposta(r));
        }
    }

    // The packets the PC sent, as their letter and record: "S1,S1,S2".
    std::string inviati() const {
        std::string testo;
        for (const std::string& p : porta.inviati) {
            const int A = p.size() < 4 ? -1
                                       : static_cast<unsigned char>(p[2]) * 256 +
                                             static_cast<unsigned char>(p[3]);
            int r = 0;
            for (std::size_t i = 1; i < tabella.size(); ++i)
                if (tabella[i].valoreIndirizzo() == A) r = static_cast<int>(i);
            testo += (testo.empty() ? "" : ",") + p.substr(0, 1) + std::to_string(r);
        }
        return testo;
    }

    // Nothing of the transfer is left that could act: no timer, no open port, no window.
    bool concluso() const {
        return !Timer1.attivo() && !Timer2.attivo() && !porta.PortOpen() && !finestre.statoCaricato;
    }
};

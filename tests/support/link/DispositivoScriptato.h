// A device at the other end of FakePorta, on the manual clock: it speaks first, asks for every
// packet with "A", acknowledges a write with 0xE4 and answers a read request, with faults
// scripted per record and per attempt. It checks every packet the PC sends.
#pragma once

#include "support/link/FakePorta.h"
#include "support/link/OrologioManuale.h"

#include "record/RecordIndirizzo.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class DispositivoScriptato {
public:
    enum class Guasto {
        nessuno,
        silenzio, // no reply; the device asks again once the PC has given up waiting
        ckErrato, // a read answer with a wrong check code
        spento,   // no reply, and nothing more ever
        tardiva,  // the reply comes ritardoTardivo after the packet, then the next "A"
    };

    DispositivoScriptato(FakePorta& porta, OrologioManuale& orologio,
                         const TabellaIndirizzi& tabella)
        : porta(porta), orologio(orologio), tabella(tabella) {}

    // Data fields as they travel: what writes leave and what read answers carry.
    DatiPeriferica memoria;
    long ritardoRisposta = 20;       // from a packet to the 0xE4 or the answer
    long ritardoA = 40;              // from the reply to the next "A"
    long ritardoDopoSilenzio = 3500; // from an unanswered packet to the next "A"
    long ritardoTardivo = 3100;      // from a packet to its late reply
    // A strict device takes only the packets it asked for with an "A" (the handshake's "A"
    // asks for none) and ignores the others; a lenient one takes every packet.
    bool severo = false;
    std::function<Guasto(int record, int volta)> guasto;
    // The reply and the next "A" (and the handshake and the first request) leave as one burst,
    // as a device that asks again at once, or a driver that gathers bytes, brings them.
    bool rispostaConA = false;
    std::string disturbo; // bytes of line noise in front of every reply
    // How a burst reaches the line; by default in one chunk.
    std::function<void(const std::string&)> consegna;

    std::vector<int> ricevuti;        // the record of every packet received, in order
    std::vector<std::string> difetti; // what was wrong with the PC's packets
    int nonRichiesti = 0;             // packets that came with no "A" of the device asking

    // Switches the device on: the handshake "A", then the "A" that asks for record 1.
    void accendi(long dopo = 100) {
        porta.allInvio = [this](const std::string& p) { ricevuto(p); };
        if (rispostaConA) {
            manda(dopo, "AA", 1);
        } else {
            manda(dopo, "A");
            manda(dopo + ritardoA, "A", 1);
        }
    }

    static std::string risposta(int indirizzo, const std::string& dati, bool ckGiusto = true) {
        std::string p = "S";
        p += static_cast<char>(dati.size() + 3);
        p += static_cast<char>(indirizzo / 256);
        p += static_cast<char>(indirizzo % 256);
        p += dati;
        p += static_cast<char>(xorDa(p, 1) ^ (ckGiusto ? 0 : 0x5A));
        return p;
    }

    static int xorDa(const std::string& p, std::size_t da) {
        int x = 0;
        for (std::size_t i = da; i < p.size(); ++i)
            x ^= static_cast<unsigned char>(p[i]);
        return x;
    }

private:
    // chiede: the "A"s at the end of bytes that ask for a packet.
    void manda(long dopo, std::string bytes, int chiede = 0) {
        orologio.dopo(dopo, [this, bytes, chiede] {
            richieste += chiede;
            consegna ? consegna(bytes) : porta.ricevi(bytes);
        });
    }

    int recordDi(int indirizzo) const {
        for (std::size_t r = 1; r < tabella.size(); ++r)
            if (tabella[r].valoreIndirizzo() == indirizzo) return static_cast<int>(r);
        return 0;
    }

    void ricevuto(const std::string& p) {
        if (p.size() < 5 || p.size() != static_cast<unsigned char>(p[1]) + 2u || xorDa(p, 1) != 0 ||
            (p[0] != 'S' && p[0] != 'L')) {
            difetti.push_back(p);
            return;
        }
        const int r =
            recordDi(static_cast<unsigned char>(p[2]) * 256 + static_cast<unsigned char>(p[3]));
        if (r == 0 || static_cast<int>(p.size()) != tabella[r].valoreNumeroByte() + 5) {
            difetti.push_back(p);
            return;
        }
        if (richieste == 0) {
            ++nonRichiesti;
            if (severo) return;
        } else {
            --richieste;
        }
        ricevuti.push_back(r);
        const Guasto g = guasto ? guasto(r, ++volte[r]) : Guasto::nessuno;
        if (g == Guasto::spento) return;
        if (g == Guasto::silenzio) {
            manda(ritardoDopoSilenzio, "A", 1);
            return;
        }
        std::string replica = disturbo;
        if (p[0] == 'S') {
            memoria[r] = p.substr(4, p.size() - 5);
            replica += "\xE4";
        } else {
            replica += risposta(tabella[r].valoreIndirizzo(), memoria[r], g != Guasto::ckErrato);
        }
        const long ritardo = g == Guasto::tardiva ? ritardoTardivo : ritardoRisposta;
        if (rispostaConA) {
            manda(ritardo, replica + "A", 1);
        } else {
            manda(ritardo, replica);
            manda(ritardo + ritardoA, "A", 1);
        }
    }

    FakePorta& porta;
    OrologioManuale& orologio;
    const TabellaIndirizzi& tabella;
    std::map<int, int> volte;
    int richieste = 0; // the device's "A"s that no packet has answered yet
};

// The transfer fed with arbitrary chunks, clock steps and clicks from fixed seeds: whatever the
// line brings, the exchange keeps its rules, never crashes or hangs, and always ends once the
// device goes silent.
#include "link/Trasferimento.h"

#include "support/link/BancoTrasferimento.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Longest silence after which a transfer has surely ended: an acknowledgement's answer timer
// (3000 ms) and then the watchdog (5000 ms).
constexpr long silenzioMassimo = 8000;

class Prova {
public:
    explicit Prova(unsigned seme) : caso(seme), cooperazione(tra(40, 99)) {
        b.porta.OnComm = [this] { ricezione(); };
        b.porta.allInvio = [this](const std::string& p) { invio(p); };
        b.finestre.duranteEventi = [this] { rumore(2); };
        b.finestre.duranteMessaggio = [this] { durante(); };
    }

    void esegui(int passi) {
        for (int i = 0; i < passi && !::testing::Test::HasFatalFailure(); ++i) {
            passo();
            controlla();
        }
        silenzio();
        controlla();
    }

private:
    int tra(int da, int a) { return std::uniform_int_distribution<int>(da, a)(caso); }
    bool probabile(int percento) { return tra(1, 100) <= percento; }

    // The device goes silent: whatever state the transfer is in, it has ended within the bound.
    void silenzio() {
        b.avanza(silenzioMassimo);
        EXPECT_TRUE(!avviato || b.concluso()) << "still running after the silence";
    }

    void avvia() {
        avviato = true;
        ultimoInviato = 0;
        ripetizioni = 0;
        messaggiAllAvvio = b.finestre.messaggi.size();
        b.porta.erroreApertura = probabile(5) ? ErrorePorta::inUso : ErrorePorta::nessuno;
        modo = probabile(50) ? ModoTrasferimento::scrittura : ModoTrasferimento::lettura;
        modo == ModoTrasferimento::scrittura ? b.t.Programma() : b.t.Leggi();
    }

    std::string spazzatura() {
        static const char alfabeto[] = {'A', 'S', '\xE4', 'a', 's', '\0', '\xFF', 'L', '\x13'};
        std::string s;
        for (int i = tra(0, 30); i > 0; --i)
            s += probabile(70) ? alfabeto[tra(0, 8)] : static_cast<char>(tra(0, 255));
        return s;
    }

    // What a working device would say now.
    std::string giusto() {
        const int r = std::clamp(b.t.record(), 1, recordDispositivo);
        if (b.t.stato() == StatoComunicazione::attesaRisposta)
            return modo == ModoTrasferimento::scrittura ? "\xE4" : Risposta(r);
        return "A";
    }

    // What the line might bring now: what a device would say, some of it spoilt, or noise.
    std::string chunk() {
        if (probabile(cooperazione)) return giusto();
        const int r = std::clamp(b.t.record(), 1, recordDispositivo);
        switch (tra(0, 9)) {
        case 0:
        case 1:
        case 2:
            return "A";
        case 3:
            return probabile(80) ? "\xE4"
                                 : "\xE4"
                                   "A";
        case 4:
        case 5:
            return Risposta(r, probabile(85));
        case 6:
            return std::string("S\0\x01\x01\x02\x01\x03", static_cast<std::size_t>(tra(2, 4)));
        default:
            return spazzatura();
        }
    }

    void ricevi(const std::string& c) {
        // A chunk may arrive in pieces.
        if (c.size() > 2 && probabile(30)) {
            const std::size_t taglio =
                static_cast<std::size_t>(tra(1, static_cast<int>(c.size()) - 1));
            b.ricevi(c.substr(0, taglio));
            b.ricevi(c.substr(taglio));
        } else {
            b.ricevi(c);
        }
    }

    long tempo() {
        static const long soglie[] = {0, 1, 10, 50, 2999, 3000, 3001, 4999, 5000, 8000};
        if (probabile(cooperazione)) return tra(0, 100);
        return probabile(50) ? soglie[tra(0, 9)] : tra(0, 9000);
    }

    void passo() {
        if ((!avviato || b.concluso()) && probabile(30)) avvia();
        if (probabile(2)) {
            silenzio();
            return;
        }
        const int scelta = tra(0, 99);
        if (scelta < 65)
            ricevi(chunk());
        else if (scelta < 67 && b.finestre.statoCaricato) // the button lives on statoFrm
            b.t.Annulla();
        else
            b.avanza(tempo());
    }

    // Pending events that run inside the transfer's own work.
    void rumore(int quanti) {
        for (int i = tra(0, quanti); i > 0; --i)
            ricevi(chunk());
        if (probabile(30)) b.avanza(tra(0, 5000));
    }

    void durante() {
        EXPECT_EQ(b.t.stato(), StatoComunicazione::inChiusura);
        EXPECT_FALSE(b.Timer1.attivo());
        EXPECT_FALSE(b.Timer2.attivo());
        EXPECT_FALSE(b.porta.PortOpen());
        for (int i = tra(0, 3); i > 0; --i)
            b.porta.eventoTardivo(chunk());
        b.t.Annulla();
        rumore(3);
        EXPECT_FALSE(b.Timer1.attivo());
        EXPECT_FALSE(b.Timer2.attivo());
    }

    struct Evento {
        long richieste; // the "A" bytes of the chunk: each asks for one packet at the most
        long invii;
    };

    void ricezione() {
        const std::string& attesa = b.porta.inAttesa();
        pila.push_back({std::count(attesa.begin(), attesa.end(), 'A'), 0});
        b.t.MSComm1_OnComm();
        EXPECT_LE(pila.back().invii, pila.back().richieste) << "a packet sent for no A";
        pila.pop_back();
    }

    void invio(const std::string& p) {
        ASSERT_FALSE(pila.empty()) << "a packet sent outside the receive event";
        ++pila.back().invii;
        EXPECT_EQ(b.t.stato(), StatoComunicazione::attesaRisposta)
            << "a packet sent without waiting for its reply";
        EXPECT_FALSE(b.finestre.messaggioAperto) << "a packet sent while a message shows";
        EXPECT_TRUE(b.porta.PortOpen());
        EXPECT_EQ(p[0], modo == ModoTrasferimento::scrittura ? 'S' : 'L');
        const int A = static_cast<unsigned char>(p[2]) * 256 + static_cast<unsigned char>(p[3]);
        int r = 0;
        for (int i = 1; i <= recordDispositivo; ++i)
            if (b.tabella[i].valoreIndirizzo() == A) r = i;
        if (r == ultimoInviato) {
            EXPECT_LE(++ripetizioni, 2) << "record " << r << " sent a third time in a row";
        } else {
            EXPECT_EQ(r, ultimoInviato + 1) << "records sent out of order";
            ultimoInviato = r;
            ripetizioni = 1;
        }
    }

    void controlla() {
        EXPECT_GE(b.finestre.percentuale_, 0);
        EXPECT_LE(b.finestre.percentuale_, 100);
        EXPECT_LE(b.finestre.messaggi.size(), messaggiAllAvvio + 1)
            << "two messages for one transfer";
        EXPECT_EQ(b.finestre.usiAScaricata, 0);
        EXPECT_EQ(b.finestre.scaricamenti,
                  b.finestre.caricamenti - (b.finestre.statoCaricato ? 1 : 0));
        EXPECT_EQ(b.porta.inviiAChiusa, 0);
        EXPECT_LE(b.t.risposta().size(), 258u);
        if (b.finestre.aggiornamenti.size() > aggiornamentiVisti) {
            aggiornamentiVisti = b.finestre.aggiornamenti.size();
            // The records go back only after a read that answered every one of them.
            for (int r = 1; r <= recordDispositivo; ++r)
                EXPECT_NE(b.finestre.aggiornamenti.back()[r],
                          std::string(static_cast<std::size_t>(byteSpediti(r)), '\0'))
                    << r;
            ++lettureComplete;
        }
    }

    BancoTrasferimento b;
    std::mt19937 caso;
    int cooperazione; // how often, in percent, the line brings what a working device says
    std::vector<Evento> pila;
    bool avviato = false;
    int modo = ModoTrasferimento::nessuno;
    int ultimoInviato = 0;
    int ripetizioni = 0;
    std::size_t messaggiAllAvvio = 0;
    std::size_t aggiornamentiVisti = 0;

public:
    int lettureComplete = 0;
};

} // namespace

TEST(TrasferimentoCasuale, KeepsItsRulesWhateverTheLineBrings) {
    int letture = 0;
    for (unsigned seme = 1; seme <= 60; ++seme) {
        SCOPED_TRACE("seed " + std::to_string(seme));
        Prova prova(seme);
        prova.esegui(2000);
        letture += prova.lettureComplete;
        if (::testing::Test::HasFatalFailure()) return;
    }
    // The mix lets some reads run to their end, so the put-back is exercised too.
    EXPECT_GT(letture, 0);
}

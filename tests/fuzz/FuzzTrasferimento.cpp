// Fuzz target of the transfer's state machine, scripted by the input: chunks off the line of any
// size, the clock moving on, "Annulla", starts of a write or a read, a port that will not open,
// and events that come while an ending message shows or while the gauge fills. The exchange's
// rules are checked after every event, once the device falls silent the transfer must end
// within a fixed number of timer events, and the outcome must not depend on how the line cut
// the bytes into chunks.
#include "fuzz/CopioneTrasferimento.h"
#include "support/link/BancoTrasferimento.h"
#include "support/link/ConfigurazioneDiProva.h"

#include "link/Pacchetti.h"

#include <algorithm>
#include <cstdint>
#include <deque>

namespace {

// The longest silence and the most timer events after which a transfer has surely ended: an
// acknowledgement's answer timer (3000 ms) and then the watchdog (5000 ms).
constexpr long silenzioMassimo = 8000;
constexpr int eventiTimerMassimi = 2;
// The longest complete answer: a count byte of 255 and the two bytes in front of it.
constexpr std::size_t bufferMassimo = 257;
constexpr int operazioniMassime = 4000;

struct Azione {
    Operazione operazione;
    std::string byte;
    long valore = 0; // the ms of a clock step; 1 spoils a working device's check code
};

// What a script made the transfer do, to compare the same script under two cuts of the line.
struct Esito {
    std::vector<std::string> inviati;
    std::vector<long> istantiInvio;
    std::vector<std::string> registro, stati, messaggi;
    std::vector<int> percentuali;
    std::vector<DatiPeriferica> aggiornamenti;
    DatiPeriferica immagine;
    int stato, modo, record, fallimenti;

    bool operator==(const Esito&) const = default;
};

class Copione {
public:
    // aByte: every chunk of the script comes off the line one byte at a time instead.
    Copione(std::string_view byte, bool aByte) : in(byte), aByte(aByte) {
        b.porta.OnComm = [this] { ricezione(); };
        b.porta.allInvio = [this](const std::string& p) { invio(p); };
        b.Timer1.alloScadere = [this] { evento([this] { b.t.Timer1_Timer(); }); };
        b.Timer2.alloScadere = [this] { evento([this] { b.t.Timer2_Timer(); }); };
        b.finestre.duranteMessaggio = [this] { durante(inMessaggio, true); };
        b.finestre.duranteEventi = [this] { durante(inRiempimento, false); };
    }

    void esegui() {
        for (int passi = 0; !in.finito() && passi < operazioniMassime; ++passi) {
            const auto op = LeggiOperazione(in);
            switch (op) {
            case Operazione::programma:
            case Operazione::leggi:
                avvia(op);
                break;
            case Operazione::duranteMessaggio:
                inMessaggio.push_back(leggiAzione());
                break;
            case Operazione::duranteRiempimento:
                inRiempimento.push_back(leggiAzione());
                break;
            case Operazione::portaRifiutata:
                b.porta.erroreApertura = ErrorePorta::inUso;
                break;
            default:
                agisci(leggiAzione(op));
                break;
            }
        }
        silenzio();
    }

    Esito esito() const {
        Esito e{b.porta.inviati,
                istantiInvio,
                b.finestre.registro,
                b.finestre.stati,
                {},
                b.finestre.percentuali,
                b.finestre.aggiornamenti,
                b.t.immagine(),
                b.t.stato(),
                b.t.modo(),
                b.t.record(),
                b.t.fallimenti()};
        for (const MessaggioVisto& m : b.finestre.messaggi)
            e.messaggi.push_back(m.testo);
        return e;
    }

private:
    Azione leggiAzione() {
        const auto op = LeggiOperazione(in);
        return leggiAzione(op);
    }
    Azione leggiAzione(Operazione op) {
        Azione a{op, {}, 0};
        if (op == Operazione::chunk || op == Operazione::eventoTardivo)
            a.byte = in.testo(255);
        else if (op == Operazione::avanza)
            a.valore = in.intero(9999);
        else if (op == Operazione::rispostaGiusta)
            a.valore = in.intero(1);
        return a;
    }

    // What can happen inside the transfer's own work: never a start, which the disabled main
    // window and the modal box keep from the user.
    void agisci(const Azione& a) {
        switch (a.operazione) {
        case Operazione::chunk:
            ricevi(a.byte, [this](const std::string& c) { b.ricevi(c); });
            break;
        case Operazione::eventoTardivo:
            ricevi(a.byte, [this](const std::string& c) { b.porta.eventoTardivo(c); });
            break;
        case Operazione::avanza:
            b.avanza(a.valore);
            break;
        case Operazione::annulla:
            if (b.finestre.statoCaricato && b.finestre.annullaAbilitato)
                evento([this] { b.t.Annulla(); });
            break;
        case Operazione::rispostaGiusta:
            ricevi(giusto(a.valore == 0), [this](const std::string& c) { b.ricevi(c); });
            break;
        default:
            break;
        }
    }

    template <typename Consegna> void ricevi(const std::string& chunk, Consegna consegna) {
        // An empty chunk is a receive event with nothing new, under either cut.
        if (!aByte || chunk.empty()) return consegna(chunk);
        for (char c : chunk)
            consegna(std::string(1, c));
    }

    std::string giusto(bool ckGiusto) const {
        if (b.t.stato() != StatoComunicazione::attesaRisposta) return "A";
        if (b.t.modo() == ModoTrasferimento::scrittura) return "\xE4";
        const int r = std::clamp(b.t.record(), 1, recordDispositivo);
        return Risposta(r, ckGiusto);
    }

    void avvia(Operazione op) {
        DatiProgrammazione configurazione = ConfigurazioneDiProva();
        if (op == Operazione::programma && in.intero(1) == 1)
            configurazione = LeggiConfigurazione(in);
        // The main window starts a transfer only while it is enabled and no other runs.
        if (!b.finestre.principaleAbilitata || b.finestre.statoCaricato) return;
        b.finestre.configurazioneAttuale = configurazione;
        messaggiAllAvvio = b.finestre.messaggi.size();
        avviando = true;
        op == Operazione::programma ? b.t.Programma() : b.t.Leggi();
        avviando = false;
        b.porta.erroreApertura = ErrorePorta::nessuno;
        ultimaImmagine = b.t.immagine();
        ultimoLetto = 0;
        ARicevuti = 0;
        inviiTrasferimento = 0;
        controlla();
    }

    void durante(std::deque<Azione>& coda, bool messaggio) {
        if (coda.empty()) return;
        const Azione a = coda.front();
        coda.pop_front();
        agisci(a);
        // A message ends a transfer: nothing that comes while it shows may carry it on.
        if (messaggio) VERIFICA(!b.Timer1.attivo() && !b.Timer2.attivo());
    }

    // A receive, timer or button event, with the rules checked on its way in and out.
    template <typename Gestore> void evento(Gestore gestore) {
        confronta();
        gestore();
        confronta();
        controlla();
    }

    void ricezione() {
        const std::string& attesa = b.porta.inAttesa();
        if (b.porta.PortOpen())
            ARicevuti += static_cast<int>(std::count(attesa.begin(), attesa.end(), 'A'));
        ++ricezioniInCorso;
        evento([this] { b.t.MSComm1_OnComm(); });
        --ricezioniInCorso;
    }

    // A packet goes out only in answer to an "A" (after the handshake's, one "A" a packet at
    // the most), on an open port, for a record outstanding, built from that record.
    void invio(const std::string& p) {
        istantiInvio.push_back(b.orologio.adesso());
        VERIFICA(ricezioniInCorso > 0);
        VERIFICA(++inviiTrasferimento <= ARicevuti - 1);
        VERIFICA(b.porta.PortOpen());
        VERIFICA(!b.finestre.messaggioAperto);
        VERIFICA(b.t.stato() == StatoComunicazione::attesaRisposta);
        const int record = b.t.record();
        VERIFICA(record >= 1 && record <= recordDispositivo);
        const bool scrive = b.t.modo() == ModoTrasferimento::scrittura;
        VERIFICA(scrive || b.t.modo() == ModoTrasferimento::lettura);
        VERIFICA(p == CostruisciPacchetto(scrive ? Pacchetti::scrittura : Pacchetti::lettura,
                                          b.tabella, b.t.immagine(), record));
        confronta();
        if (!scrive) ultimoLetto = record;
    }

    // Between two looks at the device image, a record changed only during a read, and only the
    // one whose request went out last.
    void confronta() {
        if (avviando) return;
        const DatiPeriferica& ora = b.t.immagine();
        int cambiati = 0;
        for (std::size_t r = 0; r < ora.size(); ++r) {
            if (ora[r] == ultimaImmagine[r]) continue;
            VERIFICA(++cambiati == 1);
            VERIFICA(b.t.modo() == ModoTrasferimento::lettura);
            VERIFICA(static_cast<int>(r) == ultimoLetto && ultimoLetto >= 1);
            ultimaImmagine[r] = ora[r];
        }
    }

    void controlla() {
        const auto& percentuali = b.finestre.percentuali;
        for (; percentualiViste < percentuali.size(); ++percentualiViste)
            VERIFICA(percentuali[percentualiViste] >= 0 && percentuali[percentualiViste] <= 100);
        VERIFICA(b.finestre.percentuale_ >= 0 && b.finestre.percentuale_ <= 100);
        VERIFICA(b.finestre.usiAScaricata == 0);
        VERIFICA(b.porta.inviiAChiusa == 0);
        VERIFICA(b.t.risposta().size() <= bufferMassimo);
        VERIFICA(b.finestre.messaggi.size() <= messaggiAllAvvio + 1);
        VERIFICA(b.finestre.scaricamenti ==
                 b.finestre.caricamenti - (b.finestre.statoCaricato ? 1 : 0));
    }

    // The device goes silent: whatever the state, the transfer ends within the bounds, with the
    // port closed, the timers stopped and the main window enabled.
    void silenzio() {
        inMessaggio.clear();
        inRiempimento.clear();
        const int prima = b.Timer1.scadute + b.Timer2.scadute;
        b.avanza(silenzioMassimo);
        VERIFICA(b.Timer1.scadute + b.Timer2.scadute - prima <= eventiTimerMassimi);
        VERIFICA(!b.Timer1.attivo() && !b.Timer2.attivo());
        VERIFICA(!b.porta.PortOpen());
        VERIFICA(b.finestre.principaleAbilitata && !b.finestre.statoCaricato);
    }

    BancoTrasferimento b;
    LettoreIngresso in;
    std::deque<Azione> inMessaggio, inRiempimento;
    const bool aByte;
    int ricezioniInCorso = 0;
    int ARicevuti = 0; // since the start, while the port was open
    int inviiTrasferimento = 0;
    std::vector<long> istantiInvio;
    DatiPeriferica ultimaImmagine;
    int ultimoLetto = 0;
    bool avviando = false;
    std::size_t messaggiAllAvvio = 0;
    std::size_t percentualiViste = 0;
};

} // namespace

// The same script twice: as its chunks come, and one byte at a time. The line is a stream, so
// where it was cut changes nothing.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione) {
    const std::string_view byte(reinterpret_cast<const char*>(dati), dimensione);
    Copione aChunk(byte, false);
    aChunk.esegui();
    Copione aByte(byte, true);
    aByte.esegui();
    const Esito x = aChunk.esito(), y = aByte.esito();
    VERIFICA(x.inviati == y.inviati);
    VERIFICA(x.istantiInvio == y.istantiInvio);
    VERIFICA(x.registro == y.registro);
    VERIFICA(x.stati == y.stati);
    VERIFICA(x.messaggi == y.messaggi);
    VERIFICA(x.percentuali == y.percentuali);
    VERIFICA(x.aggiornamenti == y.aggiornamenti);
    VERIFICA(x.immagine == y.immagine);
    VERIFICA(x == y);
    return 0;
}

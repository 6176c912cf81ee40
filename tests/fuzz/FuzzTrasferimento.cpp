// Fuzz target of the transfer's state machine, scripted by the input: chunks off the line of any
// size, the clock moving on, "Annulla", starts of a write or a read, a port that will not open,
// and events that come while an ending message shows or while the gauge fills, and a model of
// the device that paces the exchange as a working one does, with answers at any moment and
// records whose data and check codes are "A", "S" and 0xE4. The exchange's rules are checked
// after every event: a packet goes out only in answer to an "A" that did not stand inside an
// answer of the device, and a read of the model alone that ends well holds its records exactly.
// Once the device falls silent the transfer must end within a fixed number of timer events, and
// the outcome must not depend on how the line cut the bytes into chunks.
#include "fuzz/CopioneTrasferimento.h"
#include "support/link/BancoTrasferimento.h"
#include "support/link/ConfigurazioneDiProva.h"

#include "link/Pacchetti.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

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
    // The ms of a clock step; 1 spoils a working device's check code; what the model does.
    long valore = 0;
};

// The device model: it asks for a packet with "A" only while it holds no packet unanswered,
// answers the packets in the order they came (a read request with its record, a write with
// 0xE4), may spoil an answer's check code or lose a packet, and sends nothing else. Its
// records are DatiInsidiosi. What it does is one value: the lowest two bits choose (0 "A",
// 1 the answer, 2 the answer and the next "A" in one burst, 3 the packet lost), the rest, when
// not 0, is XORed into the answer's check code.
struct Modello {
    static constexpr int massimo = 4 * 256 - 1;
    std::deque<std::string> pacchetti; // received and not yet answered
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
        else if (op == Operazione::dispositivo)
            a.valore = in.intero(Modello::massimo);
        return a;
    }

    // What can happen inside the transfer's own work: never a start, which the disabled main
    // window and the modal box keep from the user.
    void agisci(const Azione& a) {
        switch (a.operazione) {
        case Operazione::chunk:
            soloModello = soloModello && a.byte.empty();
            ricevi(a.byte, [this](const std::string& c) { b.ricevi(c); });
            break;
        case Operazione::eventoTardivo:
            soloModello = soloModello && a.byte.empty();
            ricevi(a.byte, [this](const std::string& c) { b.porta.eventoTardivo(c); });
            break;
        case Operazione::dispositivo:
            dispositivo(a.valore);
            break;
        case Operazione::avanza:
            b.avanza(a.valore);
            break;
        case Operazione::annulla:
            if (b.finestre.statoCaricato && b.finestre.annullaAbilitato)
                evento([this] { b.t.Annulla(); });
            break;
        case Operazione::rispostaGiusta:
            soloModello = false;
            ricevi(giusto(a.valore == 0), [this](const std::string& c) { b.ricevi(c); });
            break;
        default:
            break;
        }
    }

    // chiede: which bytes are an "A" of the model's that asks for a packet; none by default.
    template <typename Consegna>
    void ricevi(const std::string& chunk, Consegna consegna, const std::vector<bool>& chiede = {}) {
        // An empty chunk is a receive event with nothing new, under either cut.
        if (!aByte || chunk.empty()) {
            byteChiede = false;
            return consegna(chunk);
        }
        for (std::size_t i = 0; i < chunk.size(); ++i) {
            byteChiede = !chiede.empty() && chiede[i];
            consegna(std::string(1, chunk[i]));
        }
        byteChiede = false;
    }

    void dispositivo(long cosa) {
        const long scelta = cosa % 4;
        const auto guasto = static_cast<char>(cosa / 4);
        std::string bytes;
        std::vector<bool> chiede;
        if (scelta == 0) {
            // Only a device that owes no answer asks for the next packet.
            if (!modello.pacchetti.empty()) return;
            bytes = "A";
            chiede.push_back(true);
        } else {
            if (modello.pacchetti.empty()) return;
            const std::string p = modello.pacchetti.front();
            modello.pacchetti.pop_front();
            if (scelta == 3) return;
            if (p[0] == Pacchetti::scrittura) {
                bytes = "\xE4";
            } else {
                const int indirizzo =
                    static_cast<unsigned char>(p[2]) * 256 + static_cast<unsigned char>(p[3]);
                int r = 1;
                while (r < recordDispositivo &&
                       b.tabella[static_cast<std::size_t>(r)].valoreIndirizzo() != indirizzo)
                    ++r;
                bytes = DispositivoScriptato::risposta(indirizzo, DatiInsidiosi(r));
                bytes.back() = static_cast<char>(bytes.back() ^ guasto);
            }
            chiede.assign(bytes.size(), false);
            if (scelta == 2) {
                bytes += "A";
                chiede.push_back(true);
            }
        }
        const auto consegna = [this](const std::string& c) { b.ricevi(c); };
        ricevi(bytes, consegna, chiede);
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
        // The model may still owe answers from the transfer before: a read answers them in
        // state 1 as late answers, but a write has no "S" from the device in its exchange, so
        // the model answers no read request during a write.
        if (op == Operazione::programma)
            std::erase_if(modello.pacchetti,
                          [](const std::string& p) { return p[0] == Pacchetti::lettura; });
        avviando = true;
        op == Operazione::programma ? b.t.Programma() : b.t.Leggi();
        avviando = false;
        b.porta.erroreApertura = ErrorePorta::nessuno;
        ultimaImmagine = b.t.immagine();
        ultimoLetto = 0;
        soloModello = true;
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
    // the most; while only the model has spoken since the start, byte by byte, the very byte
    // being handled is an "A" of the model's and no byte of its answers), on an open port, for
    // a record outstanding, built from that record. (Other bytes may cut the model's answers
    // anywhere, and then no framing can tell their data from the model's "A".)
    void invio(const std::string& p) {
        istantiInvio.push_back(b.orologio.adesso());
        modello.pacchetti.push_back(p);
        VERIFICA(ricezioniInCorso > 0);
        const bool chiesto = std::exchange(byteChiede, false);
        VERIFICA(!aByte || !soloModello || chiesto);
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
        // A read that only the model spoke to and that ended well holds the model's records.
        const auto& aggiornamenti = b.finestre.aggiornamenti;
        for (; aggiornamentiVisti < aggiornamenti.size(); ++aggiornamentiVisti)
            if (soloModello)
                for (int r = 1; r <= recordDispositivo; ++r)
                    VERIFICA(aggiornamenti[aggiornamentiVisti][static_cast<std::size_t>(r)] ==
                             DatiInsidiosi(r));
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
    Modello modello;
    bool byteChiede = false;  // byte by byte: the byte being delivered is a model's "A"
    bool soloModello = false; // since the start, no byte but the model's came off the line
    std::size_t aggiornamentiVisti = 0;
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

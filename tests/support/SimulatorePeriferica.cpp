// The device simulator: packets in, acknowledgements and answers out, at the pace of its "A".
#include "support/SimulatorePeriferica.h"

#include <QSocketNotifier>

namespace {

// The kernel hands written bytes on to the other end a moment later, so for a short while the
// program seems to have taken them. A beat's "A" sent then could join the answer in one chunk
// by chance: after an answer the device keeps quiet for a few beats. (rispostaConA joins
// them on purpose.)
constexpr int dopoRisposta = 6;

char xorDa(const std::string& bytes, std::size_t da) {
    unsigned char x = 0;
    for (std::size_t i = da; i < bytes.size(); ++i)
        x ^= static_cast<unsigned char>(bytes[i]);
    return static_cast<char>(x);
}

} // namespace

SimulatorePeriferica::SimulatorePeriferica(int passoMs)
    : memoria(dimensioneMemoria, memoriaIniziale) {
    cronometro.start();
    if (linea.aperto()) {
        notificatore =
            std::make_unique<QSocketNotifier>(linea.descrittore(), QSocketNotifier::Read);
        connect(notificatore.get(), &QSocketNotifier::activated, this,
                &SimulatorePeriferica::leggi);
    }
    connect(&passo, &QTimer::timeout, this, &SimulatorePeriferica::battito);
    passo.start(passoMs);
}

SimulatorePeriferica::~SimulatorePeriferica() {
    notificatore.reset();
}

void SimulatorePeriferica::leggi() {
    if (!linea.aperto()) return;
    ingresso += linea.leggi();
    while (!ingresso.empty()) {
        if (ingresso[0] != 'S' && ingresso[0] != 'L') {
            ingresso.erase(0, 1); // not the start of a packet
            continue;
        }
        if (ingresso.size() < 2) return;
        const std::size_t lunghezza = static_cast<unsigned char>(ingresso[1]) + 2u;
        if (ingresso.size() < lunghezza) return;
        const std::string pacchetto = ingresso.substr(0, lunghezza);
        ingresso.erase(0, lunghezza);
        const qint64 adesso = cronometro.nsecsElapsed();
        arriviNs.push_back(adesso);
        reazioniNs.push_back(ultimaRichiesta < 0 ? -1 : adesso - ultimaRichiesta);
        ultimaRichiesta = -1;
        elabora(pacchetto);
        if (!linea.aperto()) return;
    }
}

void SimulatorePeriferica::elabora(const std::string& pacchetto) {
    pacchetti.push_back(pacchetto);
    const int numero = int(pacchetti.size());
    if (numero == chiudiDopo) {
        notificatore.reset();
        linea.chiudi();
        return;
    }
    if (pacchetto.size() < 5 || xorDa(pacchetto, 1) != 0) {
        ++checkErratiRicevuti;
        return;
    }
    const std::size_t indirizzo =
        static_cast<unsigned char>(pacchetto[2]) * 256u + static_cast<unsigned char>(pacchetto[3]);
    const std::size_t n = pacchetto.size() - 5;
    if (indirizzo + n > memoria.size()) return;
    if (pacchetto[0] == 'S') {
        memoria.replace(indirizzo, n, pacchetto, 4, n);
        if (numero != senzaConferma)
            invia(rispostaConA ? std::string("\xE4") + "A" : std::string("\xE4"), 1, rispostaConA);
    } else {
        std::string risposta = pacchetto.substr(0, 4);
        risposta[0] = 'S';
        risposta += memoria.substr(indirizzo, n);
        risposta += xorDa(risposta, 1);
        if (numero == checkErrato) risposta.back() = static_cast<char>(risposta.back() ^ 0x5A);
        if (numero == tardiva) {
            occupato = true;
            // Precise: a coarse timer may fire up to 5 % early, and 3100 ms would then come
            // before the program's 3000 ms time-out.
            QTimer::singleShot(ritardoTardivoMs, Qt::PreciseTimer, this, [this, risposta] {
                occupato = false;
                invia(risposta, dopoRisposta);
            });
        } else if (pezzi <= 0) {
            invia(rispostaConA ? risposta + "A" : risposta, dopoRisposta, rispostaConA);
        } else {
            for (std::size_t i = 0; i < risposta.size(); i += std::size_t(pezzi))
                uscita.push_back(risposta.substr(i, std::size_t(pezzi)));
        }
    }
    if (numero == silenzioDopo) {
        muto = true;
        uscita.clear();
    }
}

void SimulatorePeriferica::invia(const std::string& bytes, int battitiQuieti, bool chiede) {
    if (muto) return;
    // Noted before the write: were the thread put off between the two, the program's answer
    // could seem to come sooner than it did.
    if (chiede && ultimaRichiesta < 0) ultimaRichiesta = cronometro.nsecsElapsed();
    linea.scrivi(bytes);
    quiete = battitiQuieti;
}

// Each beat the device goes on only once the program has taken everything sent before, so
// every piece and every "A" reaches it as a chunk of its own.
void SimulatorePeriferica::battito() {
    leggi();
    if (!linea.aperto() || muto) return;
    if (linea.inAttesa() > 0) return;
    if (quiete > 0) {
        --quiete;
        return;
    }
    if (!uscita.empty()) {
        const std::string pezzo = uscita.front();
        uscita.pop_front();
        const bool chiede = uscita.empty() && rispostaConA;
        invia(chiede ? pezzo + "A" : pezzo, uscita.empty() ? dopoRisposta : 0, chiede);
        return;
    }
    if (inviaA && !occupato && ingresso.empty()) invia("A", 1, true);
}

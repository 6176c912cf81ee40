// The transfer's state machine: what each received message and each timer event does.
#include "link/Trasferimento.h"

#include "link/ImmagineDispositivo.h"
#include "link/Pacchetti.h"

#include <algorithm>

namespace {

constexpr unsigned char A = 'A';
constexpr unsigned char conferma = 0xE4;
constexpr auto S = static_cast<unsigned char>(Pacchetti::scrittura); // the answer's letter

} // namespace

Trasferimento::Trasferimento(PortaTrasferimento& MSComm1, Temporizzatore& Timer1,
                             Temporizzatore& Timer2, FinestreTrasferimento& finestre,
                             const TabellaIndirizzi& tabellaIndirizzi, int numeroRecord)
    : MSComm1(MSComm1), Timer1(Timer1), Timer2(Timer2), finestre(finestre),
      tabellaIndirizzi(tabellaIndirizzi), numeroRecord(numeroRecord) {
    Timer1.setInterval(TempiTrasferimento::watchdog);
    Timer2.setInterval(TempiTrasferimento::risposta);
}

int Trasferimento::ultimoRecord() const {
    const int tabella = static_cast<int>(tabellaIndirizzi.size()) - 1;
    return std::max(0, std::min({numeroRecord, recordDispositivo, tabella}));
}

bool Trasferimento::recordInCorso() const {
    return recordCorrente >= 1 && recordCorrente <= ultimoRecord();
}

void Trasferimento::Programma() {
    Avvia(ModoTrasferimento::scrittura);
}

void Trasferimento::Leggi() {
    Avvia(ModoTrasferimento::lettura);
}

void Trasferimento::Avvia(int modo) {
    statoComunicazione = StatoComunicazione::attesaAvvio;
    modoTrasferimento = modo;
    inArrivo.clear();
    tardiva.clear();
    finestre.mostraStato();
    finestre.scriviStato(TestiTrasferimento::attendere);
    finestre.abilitaPrincipale(false);
    if (modo == ModoTrasferimento::scrittura)
        datiPeriferica = ImmagineDispositivo::RiempiPerScrittura(finestre.configurazione());
    else
        datiPeriferica = ImmagineDispositivo::AzzeraPerLettura(tabellaIndirizzi, ultimoRecord());

    if (!MSComm1.PortOpen() && MSComm1.apri() != ErrorePorta::nessuno) {
        Interrompi(TestiTrasferimento::portaNonAccessibile, TestiTrasferimento::stileCritico,
                   TestiTrasferimento::titoloPortaNonAccessibile);
        finestre.abilitaPrincipale(true);
        finestre.scaricaStato();
        statoComunicazione = StatoComunicazione::attesaAvvio;
        return;
    }
    Timer1.setInterval(TempiTrasferimento::watchdog);
    Timer1.start();
}

void Trasferimento::MSComm1_OnComm() {
    // A closed port has no transfer to deliver bytes to; what it had received is gone with it.
    if (!MSComm1.PortOpen()) {
        inArrivo.clear();
        tardiva.clear();
        return;
    }
    if (MSComm1.InBufferCount() <= 0) return;
    // The line is a stream: a chunk is whatever the driver had gathered, and may hold several
    // messages or part of one. Bytes taken but not yet handled wait in inArrivo, so that an
    // event handled inside this one (while the gauge fills) takes them before its own.
    inArrivo += MSComm1.Input();
    while (!inArrivo.empty()) {
        if (!MSComm1.PortOpen()) {
            inArrivo.clear();
            tardiva.clear();
            return;
        }
        ProssimoMessaggio();
    }
}

// Takes the next message off the front of inArrivo and acts on it. A message is what one
// byte at a time would make act, so that no cut of the stream changes the outcome: a byte the
// state waits for ("A", 0xE4, "S"), the run of bytes in front of it (dropped), in state 3 as
// many bytes as the answer still lacks, or the rest of an answer that came while none was
// awaited (dropped).
void Trasferimento::ProssimoMessaggio() {
    // An answer that came while none was awaited (after its time-out, or before the
    // handshake) is dropped whole, however many chunks it takes: its data may hold any byte,
    // and an "A" or "S" in it is neither the device's request nor a new answer.
    if (!tardiva.empty()) {
        if (PrendiPacchetto(tardiva)) tardiva.clear();
        return;
    }
    const auto testa = static_cast<unsigned char>(inArrivo.front());
    const bool legge = modoTrasferimento == ModoTrasferimento::lettura;
    switch (statoComunicazione) {
    case StatoComunicazione::attesaAvvio:
    case StatoComunicazione::pronto:
        // While no answer is awaited, an "S" of a read is an answer come late: the device
        // sends it whole, so it is framed by its count byte, not searched for an "A".
        if (legge && testa == S) {
            inArrivo.erase(0, 1);
            tardiva.assign(1, Pacchetti::scrittura);
            return;
        }
        if (testa != A) {
            scartaFinoA(legge ? std::string{static_cast<char>(A), static_cast<char>(S)}
                              : std::string(1, static_cast<char>(A)));
            return;
        }
        inArrivo.erase(0, 1);
        statoComunicazione == StatoComunicazione::attesaAvvio ? Handshake() : ProssimoPacchetto();
        return;
    case StatoComunicazione::attesaRisposta:
        // Once the records are done nothing is outstanding, and what comes is dropped.
        if (!recordInCorso()) break;
        if (modoTrasferimento == ModoTrasferimento::scrittura) {
            if (testa != conferma) {
                scartaFinoA(std::string(1, static_cast<char>(conferma)));
                return;
            }
            inArrivo.erase(0, 1);
            Conferma();
            return;
        }
        if (legge) {
            if (testa != S) {
                scartaFinoA(std::string(1, static_cast<char>(S)));
                return;
            }
            inArrivo.erase(0, 1);
            bufferRicezione.assign(1, Pacchetti::scrittura);
            statoComunicazione = StatoComunicazione::ricezione;
            return;
        }
        break;
    case StatoComunicazione::ricezione:
        ContinuaRisposta();
        return;
    default:
        break;
    }
    // Nothing acts on bytes in this state, whatever they are.
    inArrivo.clear();
}

// Drops the bytes in front of the first of attesi.
void Trasferimento::scartaFinoA(const std::string& attesi) {
    inArrivo.erase(0, inArrivo.find_first_of(attesi));
}

void Trasferimento::Handshake() {
    Timer1.setInterval(TempiTrasferimento::watchdog);
    Timer1.start();
    statoComunicazione = StatoComunicazione::pronto;
    recordCorrente = 0;
    tentativi = 0;
    const bool scrive = modoTrasferimento == ModoTrasferimento::scrittura;
    finestre.scriviStato(scrive ? TestiTrasferimento::programmazioneInCorso
                                : TestiTrasferimento::letturaInCorso);
    const std::uint32_t colore = scrive ? Colore::rosso : Colore::verde;
    finestre.impostaColoreRiempimento(colore);
    finestre.impostaColoreTesto(colore);
    finestre.mostraPercentuale(true);
    finestre.disabilitaAnnulla();
}

void Trasferimento::ProssimoPacchetto() {
    statoComunicazione = StatoComunicazione::attesaRisposta;
    ++recordCorrente;
    if (recordCorrente > ultimoRecord()) {
        FineComunicazione(modoTrasferimento == ModoTrasferimento::scrittura
                              ? TestiTrasferimento::programmazione
                              : TestiTrasferimento::lettura);
        return;
    }
    if (modoTrasferimento == ModoTrasferimento::scrittura) {
        InviaPPacchetto(MSComm1, tabellaIndirizzi, datiPeriferica, recordCorrente);
        Timer1.start();
        Timer2.start();
    } else if (modoTrasferimento == ModoTrasferimento::lettura) {
        Timer1.start();
        bufferRicezione.clear();
        InviaLPacchetto(MSComm1, tabellaIndirizzi, datiPeriferica, recordCorrente);
        Timer2.start();
    }
}

void Trasferimento::Conferma() {
    AggiornaIndicatore(recordCorrente);
    Timer1.stop();
    Timer2.stop();
    statoComunicazione = StatoComunicazione::pronto;
    tentativi = 0;
    Timer1.start();
    Timer2.start();
}

// The answer is complete at exactly its count byte plus 2 bytes; what follows belongs to the
// next message. So the buffer never holds more than 257 bytes.
void Trasferimento::ContinuaRisposta() {
    PrendiPacchetto(bufferRicezione);
    TestCompletezza();
}

// Moves off the front of inArrivo as many bytes as the packet begun in pacchetto still lacks
// (one for the count byte, then up to the count byte plus 2 in all); true once it is complete.
bool Trasferimento::PrendiPacchetto(std::string& pacchetto) {
    const std::size_t lunghezza =
        pacchetto.size() < 2
            ? 2
            : static_cast<std::size_t>(static_cast<unsigned char>(pacchetto[1])) + 2;
    // A packet being taken is always shorter than its length; the guard only keeps the loop
    // moving should it ever not be.
    const std::size_t mancanti = lunghezza > pacchetto.size() ? lunghezza - pacchetto.size() : 1;
    const std::size_t presi = std::min(mancanti, inArrivo.size());
    pacchetto.append(inArrivo, 0, presi);
    inArrivo.erase(0, presi);
    return PacchettoTotale(pacchetto);
}

void Trasferimento::TestCompletezza() {
    if (!PacchettoTotale(bufferRicezione)) return;
    statoComunicazione = StatoComunicazione::pronto;
    Timer1.stop();
    Timer2.stop();
    if (ElaboraPacchetto(bufferRicezione)) Timer1.start();
}

bool Trasferimento::ElaboraPacchetto(const std::string& Pacchetto) {
    // An answer of fewer than five bytes has no room for its address and check code,
    // whatever its check code says.
    if (Pacchetto.size() >= 5 && VerificaCK(Pacchetto)) {
        tentativi = 0;
        statoComunicazione = StatoComunicazione::pronto;
        datiPeriferica[static_cast<std::size_t>(recordCorrente)] =
            Pacchetto.substr(4, Pacchetto.size() - 5);
        AggiornaIndicatore(recordCorrente);
        return true;
    }
    if (++tentativi >= 2) {
        ErroreComunicazione();
        statoComunicazione = StatoComunicazione::pronto;
        return false;
    }
    --recordCorrente;
    statoComunicazione = StatoComunicazione::pronto;
    return true;
}

void Trasferimento::Timer2_Timer() {
    Timer2.stop();
    Timer1.stop();
    if (statoComunicazione == StatoComunicazione::inChiusura) return;
    if (statoComunicazione == StatoComunicazione::attesaRisposta) {
        if (++tentativi >= 2) {
            ErroreComunicazione();
            statoComunicazione = StatoComunicazione::attesaRisposta;
            return;
        }
        --recordCorrente;
        statoComunicazione = StatoComunicazione::pronto;
    }
    Timer1.start();
}

void Trasferimento::Timer1_Timer() {
    Timer1.stop();
    Timer2.stop();
    if (statoComunicazione == StatoComunicazione::inChiusura) return;
    if (statoComunicazione == StatoComunicazione::terminato) {
        finestre.scaricaStato();
        if (modoTrasferimento == ModoTrasferimento::lettura) finestre.AggiornaCampi(datiPeriferica);
    } else {
        ErroreComunicazione();
        statoComunicazione = StatoComunicazione::pronto;
    }
    modoTrasferimento = ModoTrasferimento::nessuno;
}

void Trasferimento::FineComunicazione(const std::string& Messaggio) {
    // After the last "A" nothing more is awaited from the device: a time-out now would turn
    // a finished transfer into a failure, so neither timer runs while the gauge fills.
    Timer1.stop();
    Timer2.stop();
    const int passi = 100 - finestre.percentuale();
    for (int i = 0; i < passi; ++i) {
        finestre.lasciaEventi();
        finestre.impostaPercentuale(finestre.percentuale() + 1);
    }
    Timer1.setInterval(TempiTrasferimento::chiusura);
    Timer1.start();
    Timer2.stop();
    statoComunicazione = StatoComunicazione::terminato;
    ChiudiPorta();
    finestre.scriviStato(Messaggio + TestiTrasferimento::terminata);
}

void Trasferimento::AggiornaIndicatore(int count_) {
    const int passo = count_ == 1 ? 4 : (count_ > 16 && count_ < 26) ? 1 : 2;
    finestre.impostaPercentuale(finestre.percentuale() + passo);
    if (finestre.percentuale() >= 50) finestre.impostaColoreTesto(finestre.coloreSfondo());
}

void Trasferimento::Annulla() {
    if (statoComunicazione != StatoComunicazione::attesaAvvio) return;
    Timer1.stop();
    Timer2.stop();
    ChiudiPorta();
    finestre.scaricaStato();
    finestre.abilitaPrincipale(true);
}

void Trasferimento::ErroreComunicazione() {
    Interrompi(TestiTrasferimento::erroreComunicazione, TestiTrasferimento::stileEsclamazione,
               TestiTrasferimento::titoloErroreComunicazione);
    finestre.scaricaStato();
}

// The box is modal but lets events run: everything that could act on them is shut first,
// and the caller gives the state its final value once the box has closed.
void Trasferimento::Interrompi(const char* testo, int stile, const char* titolo) {
    Timer1.stop();
    Timer2.stop();
    ChiudiPorta();
    statoComunicazione = StatoComunicazione::inChiusura;
    finestre.messaggio(testo, stile, titolo);
}

void Trasferimento::ChiudiPorta() {
    if (MSComm1.PortOpen()) MSComm1.chiudi();
}

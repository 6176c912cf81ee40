// The transfer of the configuration to and from the device, paced by the device's "A" and
// watched by two timers; driven by the serial port's receive event and the timers' events.
#pragma once

#include "link/InterfacceTrasferimento.h"
#include "record/RecordIndirizzo.h"

#include <string>

// Values of statoComunicazione.
namespace StatoComunicazione {
inline constexpr int pronto = 0;         // waiting for the "A" that asks for the next packet
inline constexpr int attesaAvvio = 1;    // started, waiting for the device's first "A"
inline constexpr int attesaRisposta = 2; // packet sent: waiting for 0xE4 or the answer's "S"
inline constexpr int ricezione = 3;      // read only: an answer is being collected
inline constexpr int terminato = 4;      // every record done; the progress window closes soon
// A message box is ending the transfer. The box lets events run; in this state none of them
// acts, and the port is already closed and both timers stopped. When the box has closed the
// state takes the value that the way out leaves (0, 1 or 2).
inline constexpr int inChiusura = 5;
} // namespace StatoComunicazione

// Values of modoTrasferimento.
namespace ModoTrasferimento {
inline constexpr int nessuno = 0;
inline constexpr int scrittura = 1; // "Programma"
inline constexpr int lettura = 2;   // "Carica"
} // namespace ModoTrasferimento

namespace TempiTrasferimento {
inline constexpr int watchdog = 5000; // Timer1 during a transfer
inline constexpr int risposta = 3000; // Timer2
inline constexpr int chiusura = 3000; // Timer1 from the end of the records to the close-down
} // namespace TempiTrasferimento

namespace TestiTrasferimento {
inline constexpr const char* attendere = "ATTENDERE...";
inline constexpr const char* programmazioneInCorso = "PROGRAMMAZIONE IN CORSO...";
inline constexpr const char* letturaInCorso = "LETTURA DATI IN CORSO...";
inline constexpr const char* programmazione = "PROGRAMMAZIONE";
inline constexpr const char* lettura = "LETTURA DATI";
inline constexpr const char* terminata = " TERMINATA.";
inline constexpr const char* erroreComunicazione =
    "Errore di comunicazione. Non è stata riscontrata alcuna periferica Quorvane "
    "collegata alla porta seriale. Verificare che la stessa sia correttamente collegata alla "
    "porta di comunicazione e, quindi, ritentare.";
inline constexpr const char* titoloErroreComunicazione = "Attenzione!";
inline constexpr const char* portaNonAccessibile =
    "Impossibile accedere alla porta di comunicazione";
inline constexpr const char* titoloPortaNonAccessibile = "Messaggio di errore";
inline constexpr int stileCritico = 16;
inline constexpr int stileEsclamazione = 48;
} // namespace TestiTrasferimento

class Trasferimento {
public:
    // Every reference must outlive the transfer. Records beyond the table, or beyond the 51
    // of the device image, are never transferred, whatever numeroRecord says.
    Trasferimento(PortaTrasferimento& MSComm1, Temporizzatore& Timer1, Temporizzatore& Timer2,
                  FinestreTrasferimento& finestre, const TabellaIndirizzi& tabellaIndirizzi,
                  int numeroRecord);

    // Start-up sets numeroRecord once it has read the address table.
    void impostaNumeroRecord(int numeroRecord) { this->numeroRecord = numeroRecord; }

    void Programma();
    void Leggi();

    void MSComm1_OnComm();
    void Timer1_Timer(); // the watchdog, and the close-down after the last record
    void Timer2_Timer(); // the answer time-out

    // statoFrm's "Annulla" (Command1_Click): gives the transfer up before the handshake only.
    void Annulla();

    int stato() const { return statoComunicazione; }
    int modo() const { return modoTrasferimento; }
    int record() const { return recordCorrente; }
    int fallimenti() const { return tentativi; }
    const std::string& risposta() const { return bufferRicezione; }
    const DatiPeriferica& immagine() const { return datiPeriferica; }

private:
    void Avvia(int modo);
    void Handshake();
    void ProssimoPacchetto();
    void Conferma();
    void ProssimoMessaggio();
    void scartaFinoA(const std::string& attesi);
    void ContinuaRisposta();
    bool PrendiPacchetto(std::string& pacchetto);
    void TestCompletezza();
    bool ElaboraPacchetto(const std::string& Pacchetto);
    void FineComunicazione(const std::string& Messaggio);
    void AggiornaIndicatore(int count_);
    void ErroreComunicazione();
    void Interrompi(const char* testo, int stile, const char* titolo);
    void ChiudiPorta();
    int ultimoRecord() const;
    bool recordInCorso() const;

    PortaTrasferimento& MSComm1;
    Temporizzatore& Timer1;
    Temporizzatore& Timer2;
    FinestreTrasferimento& finestre;
    const TabellaIndirizzi& tabellaIndirizzi;
    int numeroRecord;

    int statoComunicazione = StatoComunicazione::pronto;
    int modoTrasferimento = ModoTrasferimento::nessuno;
    int recordCorrente = 0;
    int tentativi = 0;
    std::string bufferRicezione;
    std::string inArrivo; // bytes off the line not yet handled
    // An answer that came while none was awaited, being dropped: its bytes so far (at most
    // 257), empty when there is none.
    std::string tardiva;
    DatiPeriferica datiPeriferica;
};

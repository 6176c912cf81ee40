// A device of our own on a pseudo-terminal: it paces the exchange with "A", keeps written
// records in its memory, acknowledges them with 0xE4 and answers read requests, and can be
// told to misbehave.
#pragma once

#include "support/PseudoTerminale.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <deque>
#include <memory>
#include <string>
#include <vector>

class QSocketNotifier;

class SimulatorePeriferica : public QObject {
    Q_OBJECT
public:
    static constexpr std::size_t dimensioneMemoria = 1024;
    static constexpr char memoriaIniziale = '\x00';

    // passoMs: the pace of its "A" while it waits for a packet.
    explicit SimulatorePeriferica(int passoMs = 5);
    ~SimulatorePeriferica() override;

    QString percorso() const { return linea.percorso(); }
    PseudoTerminale& terminale() { return linea; }

    // Faults; packets are counted from 1 in the order they arrive, repeats included.
    bool inviaA = true;    // false: never a handshake
    int senzaConferma = 0; // this write packet is stored but not acknowledged
    int checkErrato = 0;   // the answer to this read request carries a wrong check code
    int silenzioDopo = 0;  // after this packet the device says nothing more
    int chiudiDopo = 0;    // after this packet the line is hung up
    int pezzi = 0;         // answers go out this many bytes at a time; 0 whole
    // The answer to this read request goes out ritardoTardivoMs after it came; the device
    // says nothing in between, and asks again with "A" after it.
    int tardiva = 0;
    int ritardoTardivoMs = 3100;
    // The next "A" leaves in one write with the acknowledgement or the answer's last bytes,
    // as a device that asks again at once does.
    bool rispostaConA = false;

    std::string memoria;
    // Every complete packet received, as it came.
    std::vector<std::string> pacchetti;
    // For every packet: when it was complete (ns from the simulator's start), and how long
    // after the first "A" that asked for it (-1 when no "A" was waiting for an answer).
    std::vector<qint64> arriviNs;
    std::vector<qint64> reazioniNs;
    int checkErratiRicevuti = 0;
    bool lineaChiusa() const { return !linea.aperto(); }

private:
    void leggi();
    void battito();
    void elabora(const std::string& pacchetto);
    // Sends bytes, then keeps quiet for battitiQuieti beats; chiede: the bytes end with the
    // "A" that asks for the next packet.
    void invia(const std::string& bytes, int battitiQuieti, bool chiede = false);

    PseudoTerminale linea;
    std::unique_ptr<QSocketNotifier> notificatore;
    QTimer passo;
    std::string ingresso;
    std::deque<std::string> uscita;
    bool muto = false;
    bool occupato = false; // preparing a late answer
    int quiete = 0;
    QElapsedTimer cronometro;
    qint64 ultimaRichiesta = -1;
};

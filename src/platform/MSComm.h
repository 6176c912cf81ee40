// The serial control: one of the ports COM1 to COM4 with the line settings of the device.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QString>
#include <array>
#include <functional>
#include <vector>

// A serial port as the system reports it.
struct PortaSistema {
    QString percorso;    // "/dev/ttyUSB0"
    QString descrizione; // empty where the system does not tell
    QString produttore;
    // Named by the variable, reported by the system as present, or the fallback /dev/ttyS(n-1).
    enum Origine { variabile, sistema, riserva } origine = riserva;
};

class MSComm : public QObject {
    Q_OBJECT
public:
    // Numbers of a failed open.
    static constexpr int nessunErrore = 0;
    static constexpr int nonPresente = 8002;   // no such device
    static constexpr int inUso = 8005;         // held by another program (lock or busy)
    static constexpr int giaAperta = 8012;     // this control has it open already
    static constexpr int accessoNegato = 8090; // the user lacks the rights to the device
    static constexpr int altroErrore = 8099;   // any other failure

    explicit MSComm(QObject* parent = nullptr);
    ~MSComm() override;

    int CommPort() const { return numeroPorta; }
    // 1 to 4; taken only while the port is closed, as the next open's port.
    void setCommPort(int numero);
    // The port that COMn opens now (see portaDi). The system's ports are listed (thousands of
    // file opens on a machine with many ttys) only where no variable names the device, and
    // once for all four numbers.
    static PortaSistema portaCom(int numero);
    static std::array<PortaSistema, 4> porteCom();
    static QString dispositivo(int numero) { return portaCom(numero).percorso; }
    QString dispositivo() const { return dispositivo(numeroPorta); }
    // The device that the last open tried, as it was named.
    const QString& dispositivoProvato() const { return provato; }
    // Where the list of the system's ports comes from: portePresenti, unless a test sets
    // another source; an empty function restores it.
    static void impostaElenco(std::function<std::vector<PortaSistema>()> elenco);
    // The group whose members could open the device: its owner group when that group may read
    // and write it; empty otherwise or when unknown.
    static QString gruppoCheDaAccesso(const QString& percorso);

    bool PortOpen() const { return porta.isOpen(); }
    // Opens with 9600 baud, no parity, 8 data bits, 1 stop bit, no flow control, DTR on and
    // RTS off; returns nessunErrore or one of the numbers above.
    int apri();
    void chiudi();

    // Hands every byte to the line at once and returns (where the line's buffer is full, as
    // room comes); nothing happens on a closed port. A write the line refuses closes the port.
    void Output(const QByteArray& bytes);
    int InBufferCount() const;
    // Every waiting byte, zero bytes included.
    QByteArray Input();

signals:
    // Bytes have arrived.
    void OnComm();

private:
    void guasto(QSerialPort::SerialPortError errore);

    QSerialPort porta;
    int numeroPorta = 1;
    QString provato;
};

// The number of a failed open from Qt's error and the errno that access(2) gave for read and
// write on the device (0 when it allowed both).
int numeroErroreApertura(QSerialPort::SerialPortError errore, int erroreAccesso);

// The ports the system reports as present (8250 nodes without a UART behind them left out).
std::vector<PortaSistema> portePresenti();
// What the system tells of one device, found by its real path (a /dev/serial/by-id link is
// its adapter): the product and maker of the nearest device above it in sysfs that names
// them. Empty where it tells nothing (a pseudo-terminal, an on-board port). sysfs: where the
// system's device tree is mounted.
PortaSistema infoDispositivo(const QString& percorso,
                             const QString& sysfs = QStringLiteral("/sys"));

// The ports present, listed at the first ask and kept, so that one look at the ports (a
// dialog opening, a port opening) lists them once, and not at all where nothing asks.
class ElencoPorte {
public:
    explicit ElencoPorte(std::function<std::vector<PortaSistema>()> elenca)
        : elenca(std::move(elenca)) {}
    const std::vector<PortaSistema>& porte() {
        if (!fatto) presenti = elenca();
        fatto = true;
        return presenti;
    }

private:
    std::function<std::vector<PortaSistema>()> elenca;
    std::vector<PortaSistema> presenti;
    bool fatto = false;
};

// The port of COMn: the device named by variabile when it is not empty, with what info tells
// of it; else the n-th of the ports present, on-board ones (ttyS*) first, then the others
// (USB adapters and the like), each kind in natural name order (ttyUSB2 before ttyUSB10);
// else /dev/ttyS(n-1), as the system reports it when it is one of the ports present.
PortaSistema portaDi(
    int numero, const QString& variabile, ElencoPorte& presenti,
    const std::function<PortaSistema(const QString&)>& info = [](const QString& percorso) {
        return infoDispositivo(percorso);
    });
// The owner group of a device whose mode is modo, when joining it would give read and write
// access; never root's group, since joining that is no fix to advise.
QString gruppoUtile(unsigned modo, const QString& gruppo);

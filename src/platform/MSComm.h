// The serial control: one of the ports COM1 to COM4 with the line settings of the device.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QString>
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
    // The port that COMn opens now (see portaDi), from the ports present at this moment.
    static PortaSistema portaCom(int numero);
    static QString dispositivo(int numero) { return portaCom(numero).percorso; }
    QString dispositivo() const { return dispositivo(numeroPorta); }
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
};

// The number of a failed open from Qt's error and the errno that access(2) gave for read and
// write on the device (0 when it allowed both).
int numeroErroreApertura(QSerialPort::SerialPortError errore, int erroreAccesso);

// The ports the system reports as present (8250 nodes without a UART behind them left out).
std::vector<PortaSistema> portePresenti();
// The port of COMn: the device named by variabile when it is not empty; else the n-th of the
// ports present, on-board ones (ttyS*) first, then the others (USB adapters and the like), each
// kind in natural name order (ttyUSB2 before ttyUSB10); else /dev/ttyS(n-1).
PortaSistema portaDi(int numero, const QString& variabile, std::vector<PortaSistema> presenti);
// The owner group of a device whose mode is modo, when joining it would give read and write
// access; never root's group, since joining that is no fix to advise.
QString gruppoUtile(unsigned modo, const QString& gruppo);

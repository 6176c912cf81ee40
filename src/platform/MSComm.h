// The serial control: one of the ports COM1 to COM4 with the line settings of the device.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QString>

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
    // The device of port n: $QUORVANE_COMn when set, else /dev/ttyS(n-1).
    static QString dispositivo(int numero);
    QString dispositivo() const { return dispositivo(numeroPorta); }
    // The group that owns the device, whose members may open it; empty when unknown.
    static QString gruppoProprietario(const QString& percorso);

    bool PortOpen() const { return porta.isOpen(); }
    // Opens with 9600 baud, no parity, 8 data bits, 1 stop bit, no flow control, DTR on and
    // RTS off; returns nessunErrore or one of the numbers above.
    int apri();
    void chiudi();

    // Queues every byte at once and returns; nothing happens on a closed port.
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

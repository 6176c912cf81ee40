// The serial control on QSerialPort: line settings, open errors as numbers, a failing line.
#include "platform/MSComm.h"

#include <QFile>
#include <cerrno>
#include <grp.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

MSComm::MSComm(QObject* parent) : QObject(parent) {
    porta.setBaudRate(QSerialPort::Baud9600);
    porta.setDataBits(QSerialPort::Data8);
    porta.setParity(QSerialPort::NoParity);
    porta.setStopBits(QSerialPort::OneStop);
    porta.setFlowControl(QSerialPort::NoFlowControl);
    connect(&porta, &QSerialPort::readyRead, this, &MSComm::OnComm);
    connect(&porta, &QSerialPort::errorOccurred, this, &MSComm::guasto);
}

MSComm::~MSComm() = default;

void MSComm::setCommPort(int numero) {
    if (!PortOpen() && numero >= 1 && numero <= 4) numeroPorta = numero;
}

QString MSComm::dispositivo(int numero) {
    const QString nome = qEnvironmentVariable(("QUORVANE_COM" + std::to_string(numero)).c_str());
    return nome.isEmpty() ? QStringLiteral("/dev/ttyS") + QString::number(numero - 1) : nome;
}

QString MSComm::gruppoProprietario(const QString& percorso) {
    struct stat info {};
    if (::stat(QFile::encodeName(percorso).constData(), &info) != 0) return {};
    group gruppo{};
    group* trovato = nullptr;
    std::vector<char> spazio(4096);
    if (::getgrgid_r(info.st_gid, &gruppo, spazio.data(), spazio.size(), &trovato) != 0 || !trovato)
        return {};
    return QFile::decodeName(trovato->gr_name);
}

int numeroErroreApertura(QSerialPort::SerialPortError errore, int erroreAccesso) {
    switch (errore) {
    case QSerialPort::NoError:
        return MSComm::nessunErrore;
    case QSerialPort::DeviceNotFoundError:
    // A device node without a port behind it (a serial line the machine lacks) fails with EIO.
    case QSerialPort::ResourceError:
        return MSComm::nonPresente;
    // Qt reports both a lock held by another program and a device the user may not open as a
    // permission error; only the second one is refused by access(2). Qt takes the lock before
    // it opens the device, so a missing device that another program is trying at the same
    // moment fails on the lock too: access(2) tells that it is missing.
    case QSerialPort::PermissionError:
        switch (erroreAccesso) {
        case EACCES:
        case EPERM:
            return MSComm::accessoNegato;
        case ENOENT:
        case ENOTDIR:
        case ENODEV:
        case ENXIO:
            return MSComm::nonPresente;
        default:
            return MSComm::inUso;
        }
    case QSerialPort::OpenError:
        return MSComm::giaAperta;
    default:
        return MSComm::altroErrore;
    }
}

int MSComm::apri() {
    if (PortOpen()) return giaAperta;
    const QString percorso = dispositivo();
    porta.setPortName(percorso);
    if (!porta.open(QIODevice::ReadWrite)) {
        const QByteArray nativo = QFile::encodeName(percorso);
        const int accesso = ::access(nativo.constData(), R_OK | W_OK) == 0 ? 0 : errno;
        return numeroErroreApertura(porta.error(), accesso);
    }
    // Lines without modem control (a pseudo-terminal) refuse DTR and RTS; the port works
    // all the same.
    porta.setDataTerminalReady(true);
    porta.setRequestToSend(false);
    porta.clearError();
    // What the device sent before the open belongs to no exchange of ours.
    porta.clear(QSerialPort::AllDirections);
    return nessunErrore;
}

void MSComm::chiudi() {
    if (PortOpen()) porta.close();
}

void MSComm::Output(const QByteArray& bytes) {
    if (PortOpen()) porta.write(bytes);
}

int MSComm::InBufferCount() const {
    return PortOpen() ? int(porta.bytesAvailable()) : 0;
}

QByteArray MSComm::Input() {
    return PortOpen() ? porta.readAll() : QByteArray();
}

// A line that fails while open (the other end gone, an adapter pulled out) keeps failing
// at every read, thousands of times a second: the port closes at the first such error and
// raises no more events.
void MSComm::guasto(QSerialPort::SerialPortError errore) {
    if (errore == QSerialPort::ReadError || errore == QSerialPort::WriteError ||
        errore == QSerialPort::ResourceError)
        chiudi();
}

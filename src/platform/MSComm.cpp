// The serial control on QSerialPort: line settings, open errors as numbers, a failing line.
#include "platform/MSComm.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSerialPortInfo>
#include <algorithm>
#include <cerrno>
#include <grp.h>
#include <poll.h>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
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

namespace {

bool suScheda(const PortaSistema& p) {
    const QString nome = QFileInfo(p.percorso).fileName();
    return nome.size() > 4 && nome.startsWith(QStringLiteral("ttyS")) && nome[4].isDigit();
}

QString dispositivoDiRiserva(int numero) {
    return QStringLiteral("/dev/ttyS") + QString::number(numero - 1);
}

} // namespace

std::vector<PortaSistema> portePresenti() {
    std::vector<PortaSistema> porte;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        porte.push_back({info.systemLocation(), info.description(), info.manufacturer(),
                         PortaSistema::sistema});
    return porte;
}

namespace {

QString testoSysfs(const QDir& cartella, const QString& nome) {
    QFile file(cartella.filePath(nome));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).simplified();
}

} // namespace

PortaSistema infoDispositivo(const QString& percorso, const QString& sysfs) {
    // stat follows every link to the device node, whose numbers name it in sysfs.
    struct stat dati {};
    if (::stat(QFile::encodeName(percorso).constData(), &dati) != 0 || !S_ISCHR(dati.st_mode))
        return {};
    const QString numeri =
        QStringLiteral("%1:%2").arg(major(dati.st_rdev)).arg(minor(dati.st_rdev));
    QDir d(QDir(sysfs + QStringLiteral("/dev/char/") + numeri).canonicalPath());
    const QString cima = QDir(sysfs + QStringLiteral("/devices")).canonicalPath();
    PortaSistema info;
    // A USB adapter names itself a few levels up (its tty, its port, its interface, the device).
    while (!cima.isEmpty() && d.path().startsWith(cima + QLatin1Char('/'))) {
        info.descrizione = testoSysfs(d, QStringLiteral("product"));
        info.produttore = testoSysfs(d, QStringLiteral("manufacturer"));
        if (!info.descrizione.isEmpty() || !info.produttore.isEmpty()) break;
        if (!d.cdUp()) break;
    }
    return info;
}

PortaSistema portaDi(int numero, const QString& variabile, ElencoPorte& elenco,
                     const std::function<PortaSistema(const QString&)>& info) {
    if (!variabile.isEmpty()) {
        PortaSistema p = info(variabile);
        p.percorso = variabile;
        p.origine = PortaSistema::variabile;
        return p;
    }
    std::vector<PortaSistema> presenti = elenco.porte();
    // Runs of digits compare as numbers, so that ttyUSB2 comes before ttyUSB10.
    QCollator naturale{QLocale(QLocale::English)};
    naturale.setNumericMode(true);
    std::stable_sort(presenti.begin(), presenti.end(),
                     [&naturale](const PortaSistema& a, const PortaSistema& b) {
                         if (suScheda(a) != suScheda(b)) return suScheda(a);
                         return naturale.compare(QFileInfo(a.percorso).fileName(),
                                                 QFileInfo(b.percorso).fileName()) < 0;
                     });
    if (numero >= 1 && std::size_t(numero) <= presenti.size())
        return presenti[std::size_t(numero - 1)];
    const QString riserva = dispositivoDiRiserva(numero);
    for (const PortaSistema& p : presenti)
        if (p.percorso == riserva) return p;
    return {riserva, {}, {}, PortaSistema::riserva};
}

namespace {

std::function<std::vector<PortaSistema>()>& sorgenteElenco() {
    static std::function<std::vector<PortaSistema>()> sorgente = portePresenti;
    return sorgente;
}

QString variabileCom(int numero) {
    return qEnvironmentVariable(("QUORVANE_COM" + std::to_string(numero)).c_str());
}

} // namespace

void MSComm::impostaElenco(std::function<std::vector<PortaSistema>()> elenco) {
    sorgenteElenco() = elenco ? std::move(elenco) : portePresenti;
}

PortaSistema MSComm::portaCom(int numero) {
    ElencoPorte elenco(sorgenteElenco());
    return portaDi(numero, variabileCom(numero), elenco);
}

std::array<PortaSistema, 4> MSComm::porteCom() {
    ElencoPorte elenco(sorgenteElenco());
    std::array<PortaSistema, 4> porte;
    for (int n = 1; n <= 4; ++n)
        porte[std::size_t(n - 1)] = portaDi(n, variabileCom(n), elenco);
    return porte;
}

QString gruppoUtile(unsigned modo, const QString& gruppo) {
    if ((modo & (S_IRGRP | S_IWGRP)) != (S_IRGRP | S_IWGRP)) return {};
    if (gruppo == QStringLiteral("root")) return {};
    return gruppo;
}

QString MSComm::gruppoCheDaAccesso(const QString& percorso) {
    struct stat info {};
    if (::stat(QFile::encodeName(percorso).constData(), &info) != 0 || info.st_gid == 0) return {};
    group gruppo{};
    group* trovato = nullptr;
    std::vector<char> spazio(4096);
    if (::getgrgid_r(info.st_gid, &gruppo, spazio.data(), spazio.size(), &trovato) != 0 || !trovato)
        return {};
    return gruppoUtile(info.st_mode, QFile::decodeName(trovato->gr_name));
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
    // Qt names its lock after the path it is given, and its exclusive open does not stop root:
    // through its real path, every name of one device (a link and its target) meets one lock.
    const QString dato = dispositivo();
    provato = dato;
    const QString reale = QFileInfo(dato).canonicalFilePath();
    const QString percorso = reale.isEmpty() ? dato : reale;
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
    if (!PortOpen()) return;
    // QSerialPort only queues what it is given and writes it on a later pass of the event
    // loop; the device is waiting for this packet, so it leaves now. A write that fails fails
    // like any other on the line: the port closes and the transfer ends through its timers.
    if (porta.write(bytes) != bytes.size()) {
        chiudi();
        return;
    }
    // A line whose buffer is full (an adapter slow to drain) takes nothing now: Qt writes the
    // bytes as room comes. Flushing then would fail with EAGAIN, which Qt reports as the
    // resource error of a vanished device. A hung-up or failed line still gets the flush and
    // its error.
    pollfd linea{int(porta.handle()), POLLOUT, 0};
    if (::poll(&linea, 1, 0) == 0) return;
    if (!porta.flush()) chiudi();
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

// The serial control over a real pseudo-terminal: settings, bytes, open errors, a hung-up line.
#include "platform/MSComm.h"
#include "support/DispositiviSenzaLinea.h"
#include "support/PseudoTerminale.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <cerrno>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

// COM2 is the test's pseudo-terminal.
class MSCommSuLinea : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(linea.aperto());
        qputenv("QUORVANE_COM2", QFile::encodeName(linea.percorso()));
        porta.setCommPort(2);
    }
    void TearDown() override {
        for (int n = 1; n <= 4; ++n)
            qunsetenv(("QUORVANE_COM" + std::to_string(n)).c_str());
        MSComm::impostaElenco({});
    }

    PseudoTerminale linea;
    MSComm porta;
};

TEST_F(MSCommSuLinea, OpensAtTheDeviceSettingsAndDeliversOnlyWhatCameAfterTheOpen) {
    linea.scrivi("A"); // waiting from before the open
    // The kernel hands the byte to the program's end a moment later; the open must find it
    // there, or it would come after the open's clearing on a busy machine.
    ASSERT_TRUE(QTest::qWaitFor([&] { return linea.inAttesa() >= 1; }, 5000));
    ASSERT_EQ(porta.apri(), MSComm::nessunErrore);
    EXPECT_TRUE(porta.PortOpen());

    const termios t = linea.impostazioni();
    EXPECT_EQ(cfgetospeed(&t), speed_t(B9600));
    EXPECT_EQ(cfgetispeed(&t), speed_t(B9600));
    EXPECT_EQ(t.c_cflag & CSIZE, tcflag_t(CS8));
    EXPECT_EQ(t.c_cflag & (PARENB | CSTOPB | CRTSCTS), tcflag_t(0));
    EXPECT_EQ(t.c_iflag & (IXON | IXOFF), tcflag_t(0));

    QSignalSpy OnComm(&porta, &MSComm::OnComm);
    const std::string arrivati("\0B\xE4\0", 4);
    linea.scrivi(arrivati);
    ASSERT_TRUE(QTest::qWaitFor([&] { return porta.InBufferCount() >= 4; }, 5000));
    EXPECT_GE(OnComm.count(), 1);
    const QByteArray letti = porta.Input();
    EXPECT_EQ(std::string(letti.constData(), std::size_t(letti.size())), arrivati);
    EXPECT_EQ(porta.InBufferCount(), 0);
}

// The device's end gets bytes within millisecondi while no event of the program runs.
bool arrivaSenzaEventi(const PseudoTerminale& linea, int millisecondi) {
    pollfd attesa{linea.descrittore(), POLLIN, 0};
    return ::poll(&attesa, 1, millisecondi) == 1;
}

TEST_F(MSCommSuLinea, OutputSendsEveryByteBeforeTheEventLoopRunsAgain) {
    ASSERT_EQ(porta.apri(), MSComm::nessunErrore);
    std::string pacchetto;
    for (int i = 0; i < 85; ++i)
        pacchetto.push_back(char(i * 3)); // 0x00 and bytes above 0x7F included
    porta.Output(QByteArray(pacchetto.data(), qsizetype(pacchetto.size())));
    std::string ricevuti;
    while (ricevuti.size() < pacchetto.size() && arrivaSenzaEventi(linea, 5000))
        ricevuti += linea.leggi();
    EXPECT_EQ(ricevuti, pacchetto);
    EXPECT_TRUE(porta.PortOpen());
}

// A device's end that reads nothing for a while: the line's buffer fills and the later packets
// wait in the program, which is no failure of the line.
TEST_F(MSCommSuLinea, ALineSlowToDrainKeepsThePortOpenAndSendsEveryByteInOrder) {
    ASSERT_EQ(porta.apri(), MSComm::nessunErrore);
    std::string inviati;
    // 120 kB: more than a pseudo-terminal's buffers hold on any kernel.
    for (int i = 0; i < 400; ++i) {
        const std::string pacchetto(300, char('a' + i % 26));
        porta.Output(QByteArray(pacchetto.data(), qsizetype(pacchetto.size())));
        inviati += pacchetto;
        ASSERT_TRUE(porta.PortOpen()) << "after packet " << i;
    }
    int sullaLinea = 0;
    ASSERT_EQ(::ioctl(linea.descrittore(), FIONREAD, &sullaLinea), 0);
    ASSERT_LT(std::size_t(sullaLinea), inviati.size()) << "the line's buffer never filled";
    std::string ricevuti;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            ricevuti += linea.leggi();
            return ricevuti.size() >= inviati.size();
        },
        10000));
    EXPECT_EQ(ricevuti, inviati);
    EXPECT_TRUE(porta.PortOpen());
}

TEST_F(MSCommSuLinea, AnOutputTheLineRefusesClosesThePort) {
    ASSERT_EQ(porta.apri(), MSComm::nessunErrore);
    linea.chiudi();
    porta.Output("S\x03\x00\x00\x03");
    EXPECT_FALSE(porta.PortOpen());
}

TEST_F(MSCommSuLinea, TellsTheOpenErrorsApart) {
    ASSERT_EQ(porta.apri(), MSComm::nessunErrore);
    EXPECT_EQ(porta.apri(), MSComm::giaAperta);
    MSComm altroProgramma;
    altroProgramma.setCommPort(2);
    EXPECT_EQ(altroProgramma.apri(), MSComm::inUso);
    EXPECT_FALSE(altroProgramma.PortOpen());

    const DispositiviSenzaLinea dispositivi;
    qputenv("QUORVANE_COM3", QFile::encodeName(dispositivi.mancante()));
    altroProgramma.setCommPort(3);
    EXPECT_EQ(altroProgramma.apri(), MSComm::nonPresente);
    qputenv("QUORVANE_COM3", QFile::encodeName(dispositivi.nonSeriale()));
    EXPECT_EQ(altroProgramma.apri(), MSComm::altroErrore);
    qunsetenv("QUORVANE_COM3");
    EXPECT_TRUE(porta.PortOpen());
}

TEST_F(MSCommSuLinea, AMissingDeviceThatAnotherProgramIsTryingIsStillMissing) {
    // Qt takes a device's lock file before it opens the device. Where it keeps them shows by
    // the lock of the open pseudo-terminal ("/dev/pts/N" is locked as "LCK..pts_N").
    ASSERT_EQ(porta.apri(), MSComm::nessunErrore);
    QString nomeLinea = linea.percorso().mid(5);
    nomeLinea.replace(QLatin1Char('/'), QLatin1Char('_'));
    QString cartellaBlocchi;
    for (const char* c : {"/var/lock", "/etc/locks", "/var/spool/locks", "/var/spool/uucp", "/tmp",
                          "/var/tmp", "/var/lock/lockdev", "/run/lock"})
        if (cartellaBlocchi.isEmpty() &&
            QFile::exists(QString::fromUtf8(c) + QStringLiteral("/LCK..") + nomeLinea))
            cartellaBlocchi = QString::fromUtf8(c);
    porta.chiudi();
    if (cartellaBlocchi.isEmpty()) GTEST_SKIP() << "Qt's lock files are not where expected";

    // Another program trying the same missing device at this moment holds its lock.
    const QString nome =
        QStringLiteral("quorvane-nessuna-") + QString::number(QCoreApplication::applicationPid());
    QLockFile bloccoAltrui(cartellaBlocchi + QStringLiteral("/LCK..") + nome);
    ASSERT_TRUE(bloccoAltrui.tryLock(0));
    qputenv("QUORVANE_COM3", QFile::encodeName(QStringLiteral("/dev/") + nome));
    MSComm altroProgramma;
    altroProgramma.setCommPort(3);
    EXPECT_EQ(altroProgramma.apri(), MSComm::nonPresente);
    qunsetenv("QUORVANE_COM3");
}

TEST(MSComm, MapsQtErrorsAndAccessRightsToNumbers) {
    struct Caso {
        QSerialPort::SerialPortError errore;
        int accesso;
        int numero;
    };
    const Caso casi[] = {
        {QSerialPort::DeviceNotFoundError, ENOENT, MSComm::nonPresente},
        {QSerialPort::ResourceError, 0, MSComm::nonPresente},
        {QSerialPort::PermissionError, 0, MSComm::inUso}, // locked, or busy
        {QSerialPort::PermissionError, EACCES, MSComm::accessoNegato},
        {QSerialPort::PermissionError, EPERM, MSComm::accessoNegato},
        // Qt's lock of a missing device that another program is trying at the same moment.
        {QSerialPort::PermissionError, ENOENT, MSComm::nonPresente},
        {QSerialPort::OpenError, 0, MSComm::giaAperta},
        {QSerialPort::UnsupportedOperationError, 0, MSComm::altroErrore},
        {QSerialPort::UnknownError, 0, MSComm::altroErrore},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(numeroErroreApertura(c.errore, c.accesso), c.numero) << int(c.errore);
}

TEST_F(MSCommSuLinea, ALineHungUpClosesThePortAndRaisesNoMoreEvents) {
    ASSERT_EQ(porta.apri(), MSComm::nessunErrore);
    QSignalSpy OnComm(&porta, &MSComm::OnComm);
    linea.chiudi();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !porta.PortOpen(); }, 5000));
    EXPECT_EQ(OnComm.count(), 0);
    EXPECT_EQ(porta.InBufferCount(), 0);
    EXPECT_TRUE(porta.Input().isEmpty());
    porta.Output("A"); // nothing to send it on, and nothing breaks
}

TEST_F(MSCommSuLinea, ThePortNumberChangesOnlyWhileClosedAndWithinOneToFour) {
    EXPECT_EQ(porta.dispositivo(), linea.percorso());
    porta.setCommPort(5);
    EXPECT_EQ(porta.CommPort(), 2);
    ASSERT_EQ(porta.apri(), MSComm::nessunErrore);
    porta.setCommPort(3);
    EXPECT_EQ(porta.CommPort(), 2);
    porta.chiudi();
    EXPECT_FALSE(porta.PortOpen());
    porta.setCommPort(3);
    EXPECT_EQ(porta.CommPort(), 3);
}

TEST_F(MSCommSuLinea, OneDeviceIsOnePortWhateverNameReachesIt) {
    QTemporaryDir cartella;
    const QString collegamento = cartella.filePath(QStringLiteral("com"));
    ASSERT_TRUE(QFile::link(linea.percorso(), collegamento));
    const QString nomi[2] = {collegamento, linea.percorso()};
    for (int primo = 0; primo < 2; ++primo) {
        qputenv("QUORVANE_COM2", QFile::encodeName(nomi[primo]));
        qputenv("QUORVANE_COM3", QFile::encodeName(nomi[1 - primo]));
        ASSERT_EQ(porta.apri(), MSComm::nessunErrore) << primo;
        MSComm altroProgramma;
        altroProgramma.setCommPort(3);
        EXPECT_EQ(altroProgramma.apri(), MSComm::inUso) << primo;
        EXPECT_FALSE(altroProgramma.PortOpen());
        porta.chiudi();
        EXPECT_EQ(altroProgramma.apri(), MSComm::nessunErrore) << primo;
    }
    qunsetenv("QUORVANE_COM3");
}

PortaSistema presente(const char* percorso, const char* descrizione = "") {
    return {QString::fromUtf8(percorso), QString::fromUtf8(descrizione), {}, PortaSistema::sistema};
}

TEST(MSComm, MapsComNumbersOntoThePortsPresent) {
    struct Caso {
        const char* nome;
        std::vector<PortaSistema> presenti;
        const char* variabile;
        std::array<const char*, 4> com; // COM1 to COM4
    };
    const Caso casi[] = {
        {"none", {}, "", {"/dev/ttyS0", "/dev/ttyS1", "/dev/ttyS2", "/dev/ttyS3"}},
        {"on-board only",
         {presente("/dev/ttyS1"), presente("/dev/ttyS0")},
         "",
         {"/dev/ttyS0", "/dev/ttyS1", "/dev/ttyS2", "/dev/ttyS3"}},
        {"adapters only, in natural order",
         {presente("/dev/ttyUSB10"), presente("/dev/ttyUSB2"), presente("/dev/ttyACM0")},
         "",
         {"/dev/ttyACM0", "/dev/ttyUSB2", "/dev/ttyUSB10", "/dev/ttyS3"}},
        {"both, on-board first",
         {presente("/dev/ttyUSB0"), presente("/dev/ttyS0")},
         "",
         {"/dev/ttyS0", "/dev/ttyUSB0", "/dev/ttyS2", "/dev/ttyS3"}},
        {"more than four",
         {presente("/dev/ttyUSB1"), presente("/dev/ttyS12"), presente("/dev/ttyUSB0"),
          presente("/dev/ttyS3"), presente("/dev/ttyAMA0"), presente("/dev/ttyUSB01")},
         "",
         {"/dev/ttyS3", "/dev/ttyS12", "/dev/ttyAMA0", "/dev/ttyUSB0"}},
        {"a variable set",
         {presente("/dev/ttyUSB0"), presente("/dev/ttyUSB1")},
         "/dev/pts/7",
         {"/dev/pts/7", "/dev/pts/7", "/dev/pts/7", "/dev/pts/7"}},
    };
    // The four numbers of one look share one listing; a variable needs none.
    const auto info = [](const QString& percorso) {
        return PortaSistema{{}, QStringLiteral("adapter of ") + percorso, {}, {}};
    };
    for (const Caso& c : casi) {
        int elencazioni = 0;
        ElencoPorte elenco([&] {
            ++elencazioni;
            return c.presenti;
        });
        for (int n = 1; n <= 4; ++n)
            EXPECT_EQ(portaDi(n, QString::fromUtf8(c.variabile), elenco, info).percorso,
                      QString::fromUtf8(c.com[std::size_t(n - 1)]))
                << c.nome << ", COM" << n;
        EXPECT_EQ(elencazioni, *c.variabile ? 0 : 1) << c.nome;
    }

    // What the system tells of the port comes along, and says where the device came from.
    ElencoPorte elenco([] {
        return std::vector<PortaSistema>{presente("/dev/ttyUSB0", "FT232R USB UART"),
                                         presente("/dev/ttyS1", "16550A")};
    });
    EXPECT_EQ(portaDi(1, {}, elenco).descrizione, QStringLiteral("16550A"));
    EXPECT_EQ(portaDi(2, {}, elenco).descrizione, QStringLiteral("FT232R USB UART"));
    EXPECT_EQ(portaDi(1, {}, elenco).origine, PortaSistema::sistema);
    // The fallback of COM2 to COM4 is ttyS1 to ttyS3: a port of the list, or nothing.
    EXPECT_EQ(portaDi(3, {}, elenco).origine, PortaSistema::riserva);
    EXPECT_EQ(portaDi(3, {}, elenco).percorso, QStringLiteral("/dev/ttyS2"));
    ElencoPorte dueSuScheda([] {
        return std::vector<PortaSistema>{presente("/dev/ttyS2", "16550A"), presente("/dev/ttyS0")};
    });
    const PortaSistema riserva = portaDi(3, {}, dueSuScheda);
    EXPECT_EQ(riserva.percorso, QStringLiteral("/dev/ttyS2"));
    EXPECT_EQ(riserva.origine, PortaSistema::sistema);
    EXPECT_EQ(riserva.descrizione, QStringLiteral("16550A"));
    const PortaSistema indicata = portaDi(3, QStringLiteral("/dev/serial/by-id/x"), elenco, info);
    EXPECT_EQ(indicata.origine, PortaSistema::variabile);
    EXPECT_EQ(indicata.percorso, QStringLiteral("/dev/serial/by-id/x"));
    EXPECT_EQ(indicata.descrizione, QStringLiteral("adapter of /dev/serial/by-id/x"));
}

// A device tree laid out as the kernel's: the device numbers' link to the tty, inside the
// adapter's port and interface, under the USB device that names product and maker.
TEST_F(MSCommSuLinea, ANamedDeviceIsDescribedFromTheSystemsTreeThroughItsRealPath) {
    struct stat dati {};
    ASSERT_EQ(::stat(QFile::encodeName(linea.percorso()).constData(), &dati), 0);
    QTemporaryDir sys;
    const QString usb = sys.filePath(QStringLiteral("devices/pci0000:00/usb1/1-2"));
    const QString tty = usb + QStringLiteral("/1-2:1.0/ttyUSB0/tty/ttyUSB0");
    ASSERT_TRUE(QDir().mkpath(tty));
    ASSERT_TRUE(QDir().mkpath(sys.filePath(QStringLiteral("dev/char"))));
    const QString numeri =
        QStringLiteral("%1:%2").arg(major(dati.st_rdev)).arg(minor(dati.st_rdev));
    ASSERT_TRUE(QFile::link(tty, sys.filePath(QStringLiteral("dev/char/") + numeri)));
    const auto scrivi = [](const QString& file, const char* testo) {
        QFile f(file);
        return f.open(QIODevice::WriteOnly) && f.write(testo) > 0;
    };
    ASSERT_TRUE(scrivi(usb + QStringLiteral("/product"), "FT232R USB UART\n"));
    ASSERT_TRUE(scrivi(usb + QStringLiteral("/manufacturer"), "FTDI\n"));
    // A name higher up is not the adapter's.
    ASSERT_TRUE(scrivi(sys.filePath(QStringLiteral("devices/pci0000:00/product")), "PCI"));

    QTemporaryDir perId;
    const QString collegamento = perId.filePath(QStringLiteral("usb-FTDI_FT232R_USB_UART-if00"));
    ASSERT_TRUE(QFile::link(linea.percorso(), collegamento));
    for (const QString& nome : {collegamento, linea.percorso()}) {
        const PortaSistema info = infoDispositivo(nome, sys.path());
        EXPECT_EQ(info.descrizione, QStringLiteral("FT232R USB UART")) << nome.toStdString();
        EXPECT_EQ(info.produttore, QStringLiteral("FTDI"));
    }
    // Nothing is told of a device outside the tree, of a file, or of nothing.
    EXPECT_EQ(infoDispositivo(linea.percorso()).descrizione, QString());
    const DispositiviSenzaLinea senzaLinea;
    for (const QString& nome : {senzaLinea.nonSeriale(), senzaLinea.mancante()}) {
        const PortaSistema info = infoDispositivo(nome, sys.path());
        EXPECT_TRUE(info.descrizione.isEmpty() && info.produttore.isEmpty()) << nome.toStdString();
    }
}

// Where the ports come from is the system's list; a transfer's open and the port dialog ask it
// at most once, and not at all for a number that a variable names.
TEST_F(MSCommSuLinea, APortOpenListsThePortsOnlyWhereNoVariableNamesTheDevice) {
    int elencazioni = 0;
    MSComm::impostaElenco([&] {
        ++elencazioni;
        return std::vector<PortaSistema>{};
    });
    EXPECT_EQ(porta.apri(), MSComm::nessunErrore);
    porta.chiudi();
    EXPECT_EQ(elencazioni, 0);
    EXPECT_EQ(porta.dispositivoProvato(), linea.percorso());
    qunsetenv("QUORVANE_COM2");
    if (porta.apri() == MSComm::nessunErrore) porta.chiudi(); // /dev/ttyS1, by the empty list
    EXPECT_EQ(elencazioni, 1);
    EXPECT_EQ(porta.dispositivoProvato(), QStringLiteral("/dev/ttyS1"));
    (void)MSComm::porteCom();
    EXPECT_EQ(elencazioni, 2);
    for (int n = 1; n <= 4; ++n)
        qputenv(("QUORVANE_COM" + std::to_string(n)).c_str(), QFile::encodeName(linea.percorso()));
    (void)MSComm::porteCom();
    EXPECT_EQ(elencazioni, 2);
}

TEST(MSComm, NamesTheGroupToJoinOnlyWhenJoiningItGivesAccess) {
    struct Caso {
        unsigned modo;
        const char* gruppo;
        const char* daAderire;
    };
    const Caso casi[] = {
        {S_IFCHR | 0660, "dialout", "dialout"},
        {S_IFCHR | 0666, "dialout", "dialout"},
        {S_IFCHR | 0600, "dialout", ""},
        {S_IFCHR | 0640, "dialout", ""},
        {S_IFCHR | 0620, "tty", ""},
        {S_IFCHR | 0606, "dialout", ""},
        {S_IFCHR | 0660, "root", ""},
        {S_IFCHR | 0660, "", ""},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(gruppoUtile(c.modo, QString::fromUtf8(c.gruppo)), QString::fromUtf8(c.daAderire))
            << std::oct << c.modo << " " << c.gruppo;
}

} // namespace

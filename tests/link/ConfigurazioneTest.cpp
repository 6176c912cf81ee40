// The port dialog: the test open of the chosen port, its messages, its keys and its placing.
#include "support/DispositiviSenzaLinea.h"
#include "support/FinestraDiProva.h"
#include "support/FinestreAperte.h"
#include "support/PseudoTerminale.h"

#include "link/CollegamentoPeriferica.h"
#include "link/Configurazione.h"
#include "platform/MSComm.h"
#include "platform/MessageBox.h"
#include "platform/PuntatoreMouse.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Returns null when no such dialog is visible. One that is closed but not yet deleted does not
// count, so a null result after a click means that the dialog has left the screen.
Configurazione* dialogoAperto() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* c = qobject_cast<Configurazione*>(w); c && c->isVisible()) return c;
    return nullptr;
}

class DialogoPorta : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs without
        // its line.
        ASSERT_TRUE(linea.aperto());
        form = &prova.avvia();
    }
    // The variables and the port list are shared by the whole process. One test installs a list
    // function that refers to its own local variables, so leaving it in place would let a later
    // test call it after they are gone.
    void TearDown() override {
        for (int n = 1; n <= 4; ++n)
            qunsetenv(("QUORVANE_COM" + std::to_string(n)).c_str());
        MSComm::impostaElenco({});
    }

    Configurazione* apri() {
        // The menu handler returns while the dialog is still open, which lets the tests go on
        // working with it.
        form->mnuConfigurazione_Click();
        return dialogoAperto();
    }
    // Opened and active, with COM2 chosen, for the keys to reach it.
    Configurazione* apriAttivoSuCom2() {
        Configurazione* d = apri();
        if (!d) return nullptr;
        d->activateWindow();
        // Activation arrives through the event loop, not at the call. Keys sent before it could
        // miss the dialog, so a failure to become active is returned as null.
        if (!attendiAttiva(d)) return nullptr;
        d->Option1[1]->setChecked(true);
        return d;
    }
    // The port object belongs to the main window's link, not to the dialog, so its number can be
    // read after the dialog has gone.
    MSComm& MSComm1() { return form->collegamento->MSComm1; }

    PseudoTerminale linea;
    FinestraDiProva prova;
    Form1* form = nullptr;
};

TEST_F(DialogoPorta, OpensInFrontOfTheDisabledMainWindowWithTheCurrentPortChosen) {
    Configurazione* d = apri();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(form->isEnabled());
    EXPECT_TRUE(d->isEnabled());
    EXPECT_EQ(PuntatoreMouse::valore(), PuntatoreMouse::predefinito);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Configurazione Parametri"));
    EXPECT_EQ(d->SSTab1->tabText(0), QStringLiteral("Comunicazione"));
    EXPECT_EQ(d->Frame1->title(), QStringLiteral(" Porta di comunicazione: "));
    // The buttons count from 0 and the ports from 1, so index 0 is COM1.
    EXPECT_TRUE(d->Option1[0]->isChecked());
    EXPECT_EQ(d->Option1[3]->text(), QStringLiteral("COM4"));
    EXPECT_EQ(d->pos(), QPoint(211, 138)); // 3165, 2070 twips
    EXPECT_EQ(d->size(), QSize(341, 288));
}

TEST_F(DialogoPorta, OkTriesThePortAndStaysOpenWithTheMessageOfEachFailure) {
    MSComm altroProgramma; // holds COM4
    qputenv("QUORVANE_COM4", QFile::encodeName(linea.percorso()));
    altroProgramma.setCommPort(4);
    // The port stays open for the rest of the test. COM4 leads to the same line, which makes the
    // dialog's own attempt find it in use.
    ASSERT_EQ(altroProgramma.apri(), MSComm::nessunErrore);
    const DispositiviSenzaLinea dispositivi;
    qputenv("QUORVANE_COM2", QFile::encodeName(dispositivi.mancante()));
    qputenv("QUORVANE_COM3", QFile::encodeName(dispositivi.nonSeriale()));

    struct Caso {
        int indice;
        QString messaggio;
    };
    // The indices are port numbers less one: COM2 is missing, COM4 is held and COM3 is not a
    // serial device. COM3 comes last, so it is the port found after the dialog has been left.
    const Caso casi[] = {
        {1, QStringLiteral("Porta di comunicazione non presente nel sistema")},
        {3, QStringLiteral("Porta di comunicazione in uso da altre applicazioni")},
        {2, QStringLiteral("Impossibile aprire la porta di comunicazione ") +
                dispositivi.nonSeriale() + QStringLiteral(".")},
    };
    Configurazione* d = apri();
    ASSERT_NE(d, nullptr);
    for (const Caso& c : casi) {
        prova.messaggi.mostrati.clear();
        d->Option1[std::size_t(c.indice)]->setChecked(true);
        d->Command1[1]->click();
        ASSERT_EQ(dialogoAperto(), d) << c.indice;
        ASSERT_EQ(prova.messaggi.mostrati.size(), 1u);
        EXPECT_EQ(prova.messaggi.mostrati[0].testo, c.messaggio);
        EXPECT_EQ(prova.messaggi.mostrati[0].stile, Stile::critico);
        EXPECT_EQ(prova.messaggi.mostrati[0].titolo, QStringLiteral("Errore di comunicazione"));
        // The number is stored before the attempt and kept when it fails: index 1 leaves port 2.
        EXPECT_EQ(MSComm1().CommPort(), c.indice + 1);
        EXPECT_FALSE(MSComm1().PortOpen());
        EXPECT_EQ(PuntatoreMouse::valore(), PuntatoreMouse::predefinito);
        EXPECT_FALSE(form->isEnabled());
    }

    // Leaving keeps the failed port, and the next opening shows it.
    d->Command1[0]->click();
    EXPECT_EQ(dialogoAperto(), nullptr);
    EXPECT_TRUE(form->isEnabled());
    EXPECT_EQ(MSComm1().CommPort(), 3);
    // The pointer is fetched anew, since the dialog closed above may already have been deleted.
    d = apri();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->Option1[2]->isChecked());
}

TEST_F(DialogoPorta, OkOnAPortThatOpensClosesItAgainAndLeaves) {
    qputenv("QUORVANE_COM2", QFile::encodeName(linea.percorso()));
    Configurazione* d = apri();
    ASSERT_NE(d, nullptr);
    d->Option1[1]->setChecked(true);
    d->Command1[1]->click();
    EXPECT_TRUE(prova.messaggi.mostrati.empty());
    EXPECT_EQ(dialogoAperto(), nullptr);
    EXPECT_TRUE(form->isEnabled());
    EXPECT_EQ(MSComm1().CommPort(), 2);
    // "Ok" opens the port merely as a test. The number stays at 2 but the line is released again.
    EXPECT_FALSE(MSComm1().PortOpen());
    // A second object opening the same line is the real proof of the release; a line still held
    // would give an error here, as it does for COM4 in the test of the failures.
    MSComm dopo; // nothing holds the port any more
    dopo.setCommPort(2);
    EXPECT_EQ(dopo.apri(), MSComm::nessunErrore);
}

TEST_F(DialogoPorta, EscapeIsAnnullaAndEnterPressesOnlyTheFocusedButton) {
    qputenv("QUORVANE_COM2", QFile::encodeName(linea.percorso()));
    Configurazione* d = apriAttivoSuCom2();
    ASSERT_NE(d, nullptr);
    d->Option1[1]->setFocus();
    // The focus is on a radio button, so Enter must not act as a press of "Ok".
    QTest::keyClick(d->Option1[1], Qt::Key_Return);
    EXPECT_EQ(dialogoAperto(), d);
    // Becomes null by itself when the dialog is destroyed. The deletion may be deferred, so the
    // wait below has to let events run.
    QPointer<Configurazione> guardia(d);
    QTest::keyClick(d->Option1[1], Qt::Key_Escape);
    EXPECT_EQ(dialogoAperto(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return guardia.isNull(); }, 1000)); // unloaded, not hidden
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return PuntatoreMouse::valore() == PuntatoreMouse::predefinito; }, 2000))
        << "the main window, active again, restores the pointer";
    // COM2 was selected, but Escape drops the choice and the port remains 1.
    EXPECT_EQ(MSComm1().CommPort(), 1);
    EXPECT_TRUE(form->isEnabled());

    d = apriAttivoSuCom2();
    ASSERT_NE(d, nullptr);
    // With the focus on "Ok" the same key does press it, and the port changes to 2.
    d->Command1[1]->setFocus();
    QTest::keyClick(d->Command1[1], Qt::Key_Return);
    EXPECT_EQ(dialogoAperto(), nullptr);
    EXPECT_EQ(MSComm1().CommPort(), 2);
}

// A window manager may give the activation to the disabled main window while the dialog is
// open (a click on it, Alt+Tab): the dialog takes it back and keeps the keyboard; once it has
// closed, the pointer is restored.
TEST_F(DialogoPorta, AnActivationOfTheDisabledMainWindowGoesBackToTheDialog) {
    // The round that ends with "Ok" needs a port that opens, otherwise the dialog would stay up
    // with a message.
    qputenv("QUORVANE_COM2", QFile::encodeName(linea.percorso()));
    // Index 0 is "Annulla" and 1 is "Ok", so both ways out are tried.
    for (int pulsante : {0, 1}) {
        // Each round starts from COM1, so that the Down key below always has COM2 as its target.
        MSComm1().setCommPort(1);
        Configurazione* d = apri();
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(attendiAttiva(d));
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == d; }, 5000));
        // Sent to whatever widget holds the application's focus, not to the dialog directly. If
        // the focus had stayed with the main window, the key would go there and the selection
        // would not move.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        EXPECT_TRUE(d->Option1[1]->isChecked()) << "the keys reach the dialog";
        d->Command1[std::size_t(pulsante)]->click();
        EXPECT_EQ(dialogoAperto(), nullptr) << pulsante;
        EXPECT_TRUE(form->isEnabled()) << pulsante;
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == form; }, 5000));
        EXPECT_EQ(PuntatoreMouse::valore(), PuntatoreMouse::predefinito) << pulsante;
    }
}

// The arrows choose from the preselected port, and Tab goes on from it.
TEST_F(DialogoPorta, OpensWithTheFocusOnThePreselectedPort) {
    for (int porta = 1; porta <= 4; ++porta) {
        MSComm1().setCommPort(porta);
        Configurazione* d = apri();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->focusWidget(), d->Option1[std::size_t(porta - 1)]) << porta;
        // Closed with "Annulla", which leaves the port alone and lets the next round open a new
        // dialog.
        d->Command1[0]->click();
    }
}

TEST_F(DialogoPorta, TheMainWindowsCloseButtonDoesNothingWhileItIsOpen) {
    // The window manager's close request, as it reaches the main window on the screen.
    auto chiudiDalGestore = [&] {
        // Sent to the native window handle and not through QWidget::close(), which would act on
        // the widget directly and bypass the route of a real request. An event left unaccepted
        // means that the window refused to close.
        QCloseEvent richiesta;
        QCoreApplication::sendEvent(form->windowHandle(), &richiesta);
        return richiesta.isAccepted();
    };
    Configurazione* d = apri();
    ASSERT_NE(d, nullptr);
    // Refused without the question being asked: the message list stays empty.
    EXPECT_FALSE(chiudiDalGestore());
    EXPECT_TRUE(prova.messaggi.mostrati.empty());
    EXPECT_EQ(dialogoAperto(), d);
    EXPECT_TRUE(form->isVisible());

    d->Command1[0]->click();
    // The answer is again no, so the window stays open both times. The difference is that the
    // question now appears, which shows that the first refusal came from the open dialog.
    prova.messaggi.risposte = {Risposta::no};
    EXPECT_FALSE(chiudiDalGestore());
    ASSERT_EQ(prova.messaggi.mostrati.size(), 1u);
    EXPECT_EQ(prova.messaggi.mostrati[0].testo,
              QStringLiteral("Si vuol terminare l'esecuzione del programma?"));
}

TEST_F(DialogoPorta, EachPortsToolTipNamesTheDeviceItOpens) {
    const DispositiviSenzaLinea dispositivi;
    qputenv("QUORVANE_COM2", QFile::encodeName(linea.percorso()));
    qputenv("QUORVANE_COM3", QFile::encodeName(dispositivi.mancante()));
    Configurazione* d = apri();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Option1[1]->toolTip(), linea.percorso());
    // A path that cannot be found is still shown, with a note that no port is connected there.
    EXPECT_EQ(d->Option1[2]->toolTip(),
              dispositivi.mancante() + QStringLiteral(" - nessuna porta seriale collegata"));
    EXPECT_EQ(d->Option1[1]->text(), QStringLiteral("COM2"));

    // What the system tells of the port, where it tells it.
    const QString usb = QStringLiteral("/dev/ttyUSB0");
    const QString ft = QStringLiteral("FT232R USB UART"), ftdi = QStringLiteral("FTDI");
    struct Caso {
        PortaSistema porta;
        QString suggerimento;
    };
    // The description comes before the maker, with a comma only when both are present. With
    // neither, the path stands alone. A port of origin riserva gets the note even though its path
    // is known.
    const Caso casi[] = {
        {{usb, ft, ftdi, PortaSistema::sistema}, usb + QStringLiteral(" - FT232R USB UART, FTDI")},
        {{usb, ft, {}, PortaSistema::sistema}, usb + QStringLiteral(" - FT232R USB UART")},
        {{usb, {}, ftdi, PortaSistema::sistema}, usb + QStringLiteral(" - FTDI")},
        {{QStringLiteral("/dev/ttyS0"), {}, {}, PortaSistema::sistema},
         QStringLiteral("/dev/ttyS0")},
        {{QStringLiteral("/dev/ttyS3"), {}, {}, PortaSistema::riserva},
         QStringLiteral("/dev/ttyS3 - nessuna porta seriale collegata")},
    };
    // The function is static and works on the given port alone, so none of these devices has to
    // exist.
    for (const Caso& c : casi)
        EXPECT_EQ(Configurazione::descrizionePorta(c.porta), c.suggerimento);
    d->close();
}

// The ports are listed once per opening of the dialog and once per test open of "Ok" (the
// message that follows names the device tried, without listing them again), and not at all
// where every number is named by a variable. A number that falls back to /dev/ttyS(n-1)
// shows what the system tells of that port when it is one of the ports present.
TEST_F(DialogoPorta, ListsThePortsOncePerOpeningAndDescribesAPresentFallback) {
    int elencazioni = 0;
    const DispositiviSenzaLinea dispositivi;
    // Replaces the system's list and counts how often it is asked for. It holds references to the
    // local variables of this test, which is why TearDown removes it.
    MSComm::impostaElenco([&] {
        ++elencazioni;
        return std::vector<PortaSistema>{
            {QStringLiteral("/dev/ttyS2"), QStringLiteral("16550A"), {}, PortaSistema::sistema},
            {dispositivi.mancante(), {}, {}, PortaSistema::sistema}};
    });
    Configurazione* d = apri();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(elencazioni, 1);
    // On-board ports come first: COM1 is ttyS2, COM2 the other port of the list.
    EXPECT_EQ(d->Option1[0]->toolTip(), QStringLiteral("/dev/ttyS2 - 16550A"));
    // COM3 lies beyond the two listed ports and falls back to /dev/ttyS2. That path is in the
    // list, so its description is shown. COM4 falls back to /dev/ttyS3, which is not in the list,
    // and gets the note instead.
    EXPECT_EQ(d->Option1[2]->toolTip(), QStringLiteral("/dev/ttyS2 - 16550A"));
    EXPECT_EQ(d->Option1[3]->toolTip(),
              QStringLiteral("/dev/ttyS3 - nessuna porta seriale collegata"));

    // COM2 is a device that is gone by the time it is tried.
    d->Option1[1]->setChecked(true);
    d->Command1[1]->click();
    // One listing for the opening and one for the attempt. The message that follows must not add a
    // third.
    EXPECT_EQ(elencazioni, 2);
    ASSERT_EQ(prova.messaggi.mostrati.size(), 1u);
    EXPECT_EQ(prova.messaggi.mostrati[0].testo,
              QStringLiteral("Porta di comunicazione non presente nel sistema"));
    d->close();

    // With all four numbers named by variables the list is not needed, so the count must still be
    // 2 after another opening and another "Ok".
    for (int n = 1; n <= 4; ++n)
        qputenv(("QUORVANE_COM" + std::to_string(n)).c_str(), QFile::encodeName(linea.percorso()));
    d = apri();
    ASSERT_NE(d, nullptr);
    d->Option1[0]->setChecked(true);
    d->Command1[1]->click();
    EXPECT_EQ(dialogoAperto(), nullptr);
    EXPECT_EQ(elencazioni, 2);
}

TEST(DialogoPortaTesti, NoAccessNamesTheGroupOnlyWhenJoiningItHelps) {
    const QString dispositivo = QStringLiteral("/dev/ttyUSB0");
    // Mode 0660 lets the group read and write, so the message can advise joining dialout. With
    // 0600 the group has no access and the advice is dropped.
    EXPECT_EQ(Configurazione::testoAccessoNegato(
                  dispositivo, gruppoUtile(S_IFCHR | 0660, QStringLiteral("dialout"))),
              QStringLiteral("L'utente non ha i permessi di accesso alla porta di comunicazione "
                             "/dev/ttyUSB0: occorre appartenere al gruppo dialout."));
    EXPECT_EQ(Configurazione::testoAccessoNegato(
                  dispositivo, gruppoUtile(S_IFCHR | 0600, QStringLiteral("dialout"))),
              QStringLiteral("L'utente non ha i permessi di accesso alla porta di comunicazione "
                             "/dev/ttyUSB0."));
}

TEST(DialogoPortaQuorvane1, IsCentredOnTheScreen) {
    // This profile places the dialog by the screen, whereas the other tests find it at the fixed
    // position 211, 138.
    FinestraDiProva prova(Profilo::Quorvane1);
    Form1& form = prova.avvia();
    form.mnuConfigurazione_Click();
    Configurazione* d = dialogoAperto();
    ASSERT_NE(d, nullptr);
    const QRect schermo = form.screen()->geometry();
    EXPECT_EQ(d->size(), QSize(341, 288));
    // Centred by its frame.
    const QRect cornice = d->frameGeometry();
    // The frame includes the title bar and the borders, where the window manager adds them.
    // Centring by the inner size of 341 x 288 would therefore give a different corner.
    EXPECT_EQ(cornice.topLeft(), QPoint((schermo.width() - cornice.width()) / 2,
                                        (schermo.height() - cornice.height()) / 2));
    EXPECT_EQ(d->SSTab1->y(), 36);       // 540 twips
    EXPECT_EQ(d->Command1[0]->x(), 160); // 2400 twips
    d->close();
}

} // namespace

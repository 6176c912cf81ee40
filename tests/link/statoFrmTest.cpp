// The progress window as a transfer shows it, and "Annulla" before the device's handshake.
#include "support/FinestraCollegata.h"
#include "support/link/ConfigurazioneDiProva.h"

#include "link/Trasferimento.h"
#include "platform/MessageBox.h"
#include "platform/PuntatoreMouse.h"
#include "platform/SSPanel.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

namespace {

using ProgressoTrasferimento = FinestraCollegata;

// The window manager's close request, as it reaches a window on the screen; true when the
// window let itself be closed.
bool chiudiDalGestore(QWidget& finestra) {
    QCloseEvent richiesta;
    // The request goes to the QWindow, not the widget, so that Qt's widget layer runs the window's
    // own closeEvent and writes the outcome back into the event. sendEvent returns only when that
    // is done, so the event can live on the stack and be read on the next line. windowHandle() is
    // null until the native window exists, so finestra must have been shown.
    QCoreApplication::sendEvent(finestra.windowHandle(), &richiesta);
    return richiesta.isAccepted();
}

TEST_F(ProgressoTrasferimento, AnnullaBeforeTheHandshakeGivesUpAndTheNextTransferRuns) {
    // With the device silent, the transfer stays before the handshake for as long as the checks
    // below need.
    dispositivo.inviaA = false;
    form().Command1_Click(1);

    statoFrm* s = collegamento().finestraStato();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isVisible());
    EXPECT_FALSE(form().isEnabled());
    // "Annulla" sits on this window, so it has to stay usable while the main window is disabled.
    EXPECT_TRUE(s->isEnabled());
    EXPECT_EQ(s->windowTitle(), QString(17, QLatin1Char(' ')));
    EXPECT_FALSE(s->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint |
                                     Qt::WindowMinMaxButtonsHint));
    EXPECT_EQ(s->windowHandle()->transientParent(), form().windowHandle());
    EXPECT_EQ(s->size(), QSize(306, 130));
    const QRect schermo = form().screen()->geometry();
    // Centred by its frame.
    const QRect cornice = s->frameGeometry();
    // On an 800 by 600 screen, a frame of 306 by 130 would sit at (247, 235).
    EXPECT_EQ(cornice.topLeft(), QPoint((schermo.width() - cornice.width()) / 2,
                                        (schermo.height() - cornice.height()) / 2));
    EXPECT_EQ(PuntatoreMouse::valore(), PuntatoreMouse::predefinito);
    EXPECT_EQ(s->Label1->text(), QStringLiteral("ATTENDERE..."));
    EXPECT_EQ(s->SSPanel1->percentuale(), 0);
    EXPECT_TRUE(collegamento().MSComm1.PortOpen());
    EXPECT_FALSE(s->close()); // no control box: only the transfer closes it

    s->Command1->click();
    // The click does the whole close-down before it returns, so nothing is waited for here.
    // Window, port, both timers and state must all be back at rest, or the second start below
    // would not begin afresh.
    EXPECT_EQ(collegamento().finestraStato(), nullptr);
    EXPECT_TRUE(form().isEnabled());
    EXPECT_FALSE(collegamento().MSComm1.PortOpen());
    EXPECT_FALSE(collegamento().Timer1.attivo());
    EXPECT_FALSE(collegamento().Timer2.attivo());
    EXPECT_EQ(collegamento().trasferimento.stato(), StatoComunicazione::attesaAvvio);

    dispositivo.inviaA = true;
    form().Command1_Click(1);
    ASSERT_NE(collegamento().finestraStato(), s) << "a fresh window for every transfer";
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // Asked for anew at each poll, because the pointer is null once no transfer window
            // exists. "Annulla" going disabled marks the handshake as done.
            statoFrm* nuova = collegamento().finestraStato();
            return nuova && !nuova->Command1->isEnabled();
        },
        attesaTrasferimento));
    EXPECT_EQ(collegamento().finestraStato()->Label1->text(),
              QStringLiteral("PROGRAMMAZIONE IN CORSO..."));
    ASSERT_TRUE(attendiFine());
    EXPECT_TRUE(prova.messaggi.mostrati.empty());
    // The test does not empty the list between the two starts, so this count also shows that the
    // cancelled one sent no packet.
    EXPECT_EQ(dispositivo.pacchetti.size(), std::size_t(recordDispositivo));
    EXPECT_EQ(dispositivo.memoria, memoriaAttesa(form().configurazione()));
}

TEST_F(ProgressoTrasferimento, TheMainWindowsCloseButtonDoesNothingWhileTheTransferRuns) {
    // Were the closing questions asked now, the transfer would run on under them, and a box
    // parented to the progress window would be destroyed with it at the transfer's end.
    const DatiProgrammazione scritta = ConfigurazioneDiProva();
    riempi(scritta);
    // With no changes pending, the close at the end of the test brings up a single question.
    form().datiModificati = 0;
    form().Command1_Click(1);
    // No events have been processed since the click returned, so the device's "A" cannot have been
    // handled yet.
    EXPECT_FALSE(chiudiDalGestore(form())) << "before the handshake";
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            statoFrm* s = collegamento().finestraStato();
            // A threshold, not an exact value: the gauge may advance by more than one step between
            // two polls.
            return s && s->SSPanel1->percentuale() >= 20;
        },
        attesaTrasferimento));
    EXPECT_FALSE(chiudiDalGestore(form())) << "in the middle of the records";
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            statoFrm* s = collegamento().finestraStato();
            // The closing text shows while the window is still up, which gives the third phase to
            // test.
            return s && s->Label1->text() == QStringLiteral("PROGRAMMAZIONE TERMINATA.");
        },
        attesaTrasferimento));
    EXPECT_FALSE(chiudiDalGestore(form())) << "while the progress window waits to close";
    EXPECT_TRUE(prova.messaggi.mostrati.empty());
    EXPECT_TRUE(form().isVisible());

    ASSERT_TRUE(attendiFine());
    EXPECT_TRUE(prova.messaggi.mostrati.empty());
    EXPECT_EQ(dispositivo.pacchetti.size(), std::size_t(recordDispositivo));
    EXPECT_EQ(dispositivo.memoria, memoriaAttesa(scritta));

    // With the transfer ended the close button asks again.
    prova.messaggi.risposte = {Risposta::no};
    // This close is refused as well, so the result alone proves little; the one recorded question
    // tells it from the silent refusals above.
    EXPECT_FALSE(chiudiDalGestore(form()));
    ASSERT_EQ(prova.messaggi.mostrati.size(), 1u);
    EXPECT_EQ(prova.messaggi.mostrati[0].testo,
              QStringLiteral("Si vuol terminare l'esecuzione del programma?"));
    EXPECT_TRUE(form().isVisible());
}

TEST_F(ProgressoTrasferimento, APortThatCannotBeOpenedIsReportedAndLeavesTheWindowUsable) {
    qputenv("QUORVANE_COM1", "/dev/quorvane-nessuna-porta");
    // Command 6 is the reading side, "Carica". The failed open is dealt with inside the click, so
    // the checks follow without a wait.
    form().Command1_Click(6);
    EXPECT_EQ(collegamento().finestraStato(), nullptr);
    EXPECT_TRUE(form().isEnabled());
    ASSERT_EQ(prova.messaggi.mostrati.size(), 1u);
    EXPECT_EQ(prova.messaggi.mostrati[0].testo,
              QStringLiteral("Impossibile accedere alla porta di comunicazione"));
    EXPECT_EQ(prova.messaggi.mostrati[0].titolo, QStringLiteral("Messaggio di errore"));
    EXPECT_FALSE(collegamento().Timer1.attivo());
}

} // namespace

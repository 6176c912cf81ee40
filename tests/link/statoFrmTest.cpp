// The progress window as a transfer shows it, and "Annulla" before the device's handshake.
#include "support/FinestraCollegata.h"

#include "link/Trasferimento.h"
#include "platform/PuntatoreMouse.h"
#include "platform/SSPanel.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

namespace {

using ProgressoTrasferimento = FinestraCollegata;

TEST_F(ProgressoTrasferimento, AnnullaBeforeTheHandshakeGivesUpAndTheNextTransferRuns) {
    dispositivo.inviaA = false;
    form().Command1_Click(1);

    statoFrm* s = collegamento().finestraStato();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isVisible());
    EXPECT_FALSE(form().isEnabled());
    EXPECT_TRUE(s->isEnabled());
    EXPECT_EQ(s->windowTitle(), QString(17, QLatin1Char(' ')));
    EXPECT_FALSE(s->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint |
                                     Qt::WindowMinMaxButtonsHint));
    EXPECT_EQ(s->windowHandle()->transientParent(), form().windowHandle());
    EXPECT_EQ(s->size(), QSize(306, 130));
    const QRect schermo = form().screen()->geometry();
    EXPECT_EQ(s->pos(), QPoint((schermo.width() - 306) / 2, (schermo.height() - 130) / 2));
    EXPECT_EQ(PuntatoreMouse::valore(), PuntatoreMouse::predefinito);
    EXPECT_EQ(s->Label1->text(), QStringLiteral("ATTENDERE..."));
    EXPECT_EQ(s->SSPanel1->percentuale(), 0);
    EXPECT_TRUE(collegamento().MSComm1.PortOpen());
    EXPECT_FALSE(s->close()); // no control box: only the transfer closes it

    s->Command1->click();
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
            statoFrm* nuova = collegamento().finestraStato();
            return nuova && !nuova->Command1->isEnabled();
        },
        attesaTrasferimento));
    EXPECT_EQ(collegamento().finestraStato()->Label1->text(),
              QStringLiteral("PROGRAMMAZIONE IN CORSO..."));
    ASSERT_TRUE(attendiFine());
    EXPECT_TRUE(prova.messaggi.mostrati.empty());
    EXPECT_EQ(dispositivo.pacchetti.size(), std::size_t(recordDispositivo));
    EXPECT_EQ(dispositivo.memoria, memoriaAttesa(form().configurazione()));
}

TEST_F(ProgressoTrasferimento, APortThatCannotBeOpenedIsReportedAndLeavesTheWindowUsable) {
    qputenv("QUORVANE_COM1", "/dev/quorvane-nessuna-porta");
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

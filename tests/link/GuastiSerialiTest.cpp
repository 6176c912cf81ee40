// A device that misbehaves on the real serial line: no handshake, a lost acknowledgement,
// a line hung up or a device falling silent in the middle of a transfer.
#include "support/FinestraCollegata.h"
#include "support/link/ConfigurazioneDiProva.h"

#include "link/Trasferimento.h"

#include <QElapsedTimer>

namespace {

class GuastiSeriali : public FinestraCollegata {
protected:
    // Starts "Programma" (1) or "Carica" (6) and notes, for every message, how long after
    // the start it came.
    void premi(int comando) {
        prova.messaggi.durante = [this] { istanti.push_back(orologio.elapsed()); };
        orologio.start();
        form().Command1_Click(comando);
    }
    void programma() { premi(1); }

    void attendiErroreDiComunicazione() {
        ASSERT_TRUE(attendiFine());
        ASSERT_EQ(prova.messaggi.mostrati.size(), 1u);
        const MessaggioMostrato& m = prova.messaggi.mostrati.front();
        EXPECT_EQ(m.testo, QString::fromUtf8(TestiTrasferimento::erroreComunicazione));
        EXPECT_EQ(m.stile, TestiTrasferimento::stileEsclamazione);
        EXPECT_EQ(m.titolo, QString::fromUtf8(TestiTrasferimento::titoloErroreComunicazione));
        EXPECT_FALSE(collegamento().MSComm1.PortOpen());
        EXPECT_FALSE(collegamento().Timer1.attivo());
        EXPECT_FALSE(collegamento().Timer2.attivo());
    }

    QElapsedTimer orologio;
    std::vector<qint64> istanti;
};

TEST_F(GuastiSeriali, WithoutAHandshakeTheWatchdogEndsTheTransferAfterFiveSeconds) {
    dispositivo.inviaA = false;
    programma();
    attendiErroreDiComunicazione();
    ASSERT_EQ(istanti.size(), 1u);
    EXPECT_GE(istanti[0], 4900);
    EXPECT_LE(istanti[0], 6500);
    EXPECT_TRUE(dispositivo.pacchetti.empty());
}

TEST_F(GuastiSeriali, ALostAcknowledgementIsMadeGoodBySendingTheRecordAgain) {
    const DatiProgrammazione scritta = ConfigurazioneDiProva();
    riempi(scritta);
    dispositivo.senzaConferma = 3;
    programma();
    ASSERT_TRUE(attendiFine());
    EXPECT_TRUE(prova.messaggi.mostrati.empty());
    ASSERT_EQ(dispositivo.pacchetti.size(), std::size_t(recordDispositivo + 1));
    EXPECT_EQ(dispositivo.pacchetti[3], dispositivo.pacchetti[2]);
    EXPECT_EQ(dispositivo.memoria, memoriaAttesa(scritta));
}

TEST_F(GuastiSeriali, ALineHungUpMidTransferClosesThePortAndEndsWithTheCommunicationError) {
    dispositivo.chiudiDopo = 10;
    programma();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dispositivo.lineaChiusa(); }, attesaTrasferimento));
    const qint64 chiusa = orologio.elapsed();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !collegamento().MSComm1.PortOpen(); }, 2000));
    EXPECT_FALSE(form().isEnabled()); // the transfer waits for its timers
    attendiErroreDiComunicazione();
    // The answer time then the watchdog: 3 s and 5 s.
    ASSERT_EQ(istanti.size(), 1u);
    EXPECT_LE(istanti[0] - chiusa, 8000 + 1500);
}

TEST_F(GuastiSeriali, ADeviceFallingSilentMidReadLeavesTheFieldsAsTheyWere) {
    riempi(ConfigurazioneDiProva());
    const DatiProgrammazione prima = form().configurazione();
    dispositivo.silenzioDopo = 5;
    premi(6);
    attendiErroreDiComunicazione();
    EXPECT_EQ(dispositivo.pacchetti.size(), 5u);
    EXPECT_EQ(form().configurazione(), prima);
}

} // namespace

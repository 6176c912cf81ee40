// "Programma" and "Carica" from the toolbar through the real serial port, real timers and the
// progress window, against the device simulator on a pseudo-terminal.
#include "support/CicloEventi.h"
#include "support/FinestraCollegata.h"
#include "support/link/ConfigurazioneDiProva.h"

#include "link/Trasferimento.h"
#include "platform/SSPanel.h"

#include <QLabel>
#include <algorithm>
#include <cstdio>

namespace {

using TrasferimentoSeriale = FinestraCollegata;

// What a read brings back into a window whose user data was cleared.
DatiProgrammazione senzaDatiUtente(DatiProgrammazione d) {
    d.cognomeNome = d.ragioneSociale = d.indirizzoUtente = d.localita = d.cap = d.telefono =
        d.note = {};
    return d;
}

TEST_F(TrasferimentoSeriale, ProgrammaWritesEveryRecordAndCaricaBringsEveryFieldBack) {
    const DatiProgrammazione scritta = ConfigurazioneDiProva();
    riempi(scritta);
    ASSERT_EQ(form().configurazione(), scritta);

    form().Command1_Click(1);
    EXPECT_FALSE(form().isEnabled());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            statoFrm* s = collegamento().finestraStato();
            return s && s->Label1->text() == QStringLiteral("PROGRAMMAZIONE TERMINATA.");
        },
        attesaTrasferimento));
    EXPECT_EQ(collegamento().finestraStato()->SSPanel1->percentuale(), 100);
    EXPECT_FALSE(collegamento().MSComm1.PortOpen());
    ASSERT_TRUE(attendiFine());
    EXPECT_TRUE(prova.messaggi.mostrati.empty());
    EXPECT_EQ(dispositivo.pacchetti.size(), std::size_t(recordDispositivo));
    EXPECT_EQ(dispositivo.checkErratiRicevuti, 0);

    const std::string& m = dispositivo.memoria;
    EXPECT_EQ(m, memoriaAttesa(scritta));
    // A few records by hand: the user-data message at 0, number 0 ("3", SMS) at 374, the
    // service centre without its "+" at 782, the device code at 798.
    EXPECT_EQ(m.substr(0, 80), scritta.messaggioDatiUtente);
    EXPECT_EQ(m.substr(374, 17), "3" + std::string(15, '\xFF') + std::string(1, '\0'));
    EXPECT_EQ(m.substr(782, 16), "393359609600" + std::string(4, '\xFF'));
    EXPECT_EQ(m.substr(798, 4), "0427");

    form().Cancella_Dati();
    form().datiModificati = 0;
    ASSERT_NE(form().configurazione(), senzaDatiUtente(scritta));
    dispositivo.pezzi = 7; // answers over several chunks, joined by the transfer
    dispositivo.checkErrato = recordDispositivo + 20; // one answer to ask for again
    form().Command1_Click(6);
    ASSERT_TRUE(attendiFine());
    EXPECT_TRUE(prova.messaggi.mostrati.empty());
    EXPECT_EQ(form().configurazione(), senzaDatiUtente(scritta));
    EXPECT_EQ(form().datiModificati, -1);
    EXPECT_FALSE(collegamento().MSComm1.PortOpen());
    ASSERT_EQ(dispositivo.pacchetti.size(), std::size_t(2 * recordDispositivo + 1));
    EXPECT_EQ(dispositivo.pacchetti[recordDispositivo + 20],
              dispositivo.pacchetti[recordDispositivo + 19]);
    EXPECT_EQ(dispositivo.pacchetti.back()[0], 'L');
}

// A device that sends its acknowledgement or answer and its next "A" in one write: the bytes
// reach the program in one chunk, and the transfer must take them one message at a time.
TEST_F(TrasferimentoSeriale, AReplyAndTheNextAInOneWriteAreTakenOneAfterTheOther) {
    const DatiProgrammazione scritta = ConfigurazioneDiProva();
    riempi(scritta);
    // The time from the first to the last packet of a whole write, in ms.
    const auto scrivi = [&](bool insieme) -> double {
        dispositivo.rispostaConA = insieme;
        dispositivo.memoria.assign(SimulatorePeriferica::dimensioneMemoria,
                                   SimulatorePeriferica::memoriaIniziale);
        dispositivo.pacchetti.clear();
        dispositivo.arriviNs.clear();
        form().Command1_Click(1);
        // The program's own event loop, so that the time is the exchange's.
        EXPECT_TRUE(
            attendiNelCiclo([&] { return !collegamento().finestraStato() && form().isEnabled(); },
                            attesaTrasferimento));
        EXPECT_TRUE(prova.messaggi.mostrati.empty());
        EXPECT_EQ(dispositivo.pacchetti.size(), std::size_t(recordDispositivo));
        EXPECT_EQ(dispositivo.memoria, memoriaAttesa(scritta));
        if (dispositivo.arriviNs.empty()) return 0;
        return double(dispositivo.arriviNs.back() - dispositivo.arriviNs.front()) / 1e6;
    };
    const double separati = scrivi(false);
    const double insieme = scrivi(true);
    std::printf("51 records written: %.1f ms with the next A apart, %.1f ms with it joined\n",
                separati, insieme);
    // Apart, every record waits for the device's next beats; joined, for nothing but the line.
    // Were the joined "A" dropped, the device would have to ask again at its next beat.
    EXPECT_LT(insieme, separati / 2);

    form().Cancella_Dati();
    form().datiModificati = 0;
    dispositivo.pacchetti.clear();
    form().Command1_Click(6);
    ASSERT_TRUE(attendiFine());
    EXPECT_TRUE(prova.messaggi.mostrati.empty());
    EXPECT_EQ(dispositivo.pacchetti.size(), std::size_t(recordDispositivo));
    EXPECT_EQ(form().configurazione(), senzaDatiUtente(scritta));
}

// A device that answers one read request 3100 ms after it, when the program has given up
// waiting: the late answer, whose data holds an "A" and an "S", is dropped whole, and the record
// is asked for again at the device's next "A".
TEST_F(TrasferimentoSeriale, ALateAnswerIsDroppedAndTheRecordAskedForAgain) {
    DatiProgrammazione scritta = ConfigurazioneDiProva();
    scritta.messaggioIngresso[1] = "AS!J3Tu&)f,Ol'k;"; // record 3
    scritta.messaggioIngresso[2] = "SASSA ALLA SALA";
    riempi(scritta);
    form().Command1_Click(1);
    ASSERT_TRUE(attendiFine());
    ASSERT_EQ(dispositivo.memoria, memoriaAttesa(scritta));

    form().Cancella_Dati();
    form().datiModificati = 0;
    const int richiesta = recordDispositivo + 3; // the read's request for record 3
    dispositivo.tardiva = richiesta;
    form().Command1_Click(6);
    ASSERT_TRUE(attendiFine());
    EXPECT_TRUE(prova.messaggi.mostrati.empty());
    EXPECT_EQ(form().configurazione().messaggioIngresso[1], scritta.messaggioIngresso[1]);
    EXPECT_EQ(form().configurazione(), senzaDatiUtente(scritta));
    ASSERT_EQ(dispositivo.pacchetti.size(), std::size_t(2 * recordDispositivo + 1));
    // Packets are counted from 1: the request that was answered late, then the same again.
    EXPECT_EQ(dispositivo.pacchetti[richiesta], dispositivo.pacchetti[richiesta - 1]);
    EXPECT_EQ(dispositivo.pacchetti[richiesta - 1][0], 'L');
    EXPECT_EQ(dispositivo.reazioniNs.size(), dispositivo.pacchetti.size());
    EXPECT_EQ(std::count(dispositivo.reazioniNs.begin(), dispositivo.reazioniNs.end(), -1), 0)
        << "a packet came that no A had asked for";
}

} // namespace

// The ways a transfer stops: "Annulla", a port that cannot be opened, the messages that end a
// transfer while events still run, and the fill of the gauge after the last record.
#include "link/Trasferimento.h"

#include "support/link/BancoTrasferimento.h"
#include "support/link/ConfigurazioneDiProva.h"

#include "link/ImmagineDispositivo.h"

#include <gtest/gtest.h>

namespace {

// From the start of a transfer, one of these steps leads to state 0 and a second to state 2, as
// the cases below rely on.
const Passo H = R("A");
// A separate string, because in a single literal the A of "\xE4A" would be read as one more
// hexadecimal digit of the escape.
const std::string E4 = "\xE4";
constexpr int W = ModoTrasferimento::scrittura;
constexpr int L = ModoTrasferimento::lettura;

// Everything of the transfer that an event could change.
struct Istantanea {
    std::string inviati;
    int stato, modo, record, tentativi;
    bool timer1, timer2, porta, finestra, principale;
    // The deadlines reveal a timer that was restarted, which the active flags alone would miss.
    long scadenza1, scadenza2;
    // Only the lengths of the two logs are kept. Both just grow during a run, so an added entry
    // shows as a larger number.
    std::size_t registro, messaggi;

    // The values are matched to the members by position, so a new member needs its value at the
    // same place in this list.
    static Istantanea di(const BancoTrasferimento& b) {
        return {b.inviati(),
                b.t.stato(),
                b.t.modo(),
                b.t.record(),
                b.t.fallimenti(),
                b.Timer1.attivo(),
                b.Timer2.attivo(),
                b.porta.PortOpen(),
                b.finestre.statoCaricato,
                b.finestre.principaleAbilitata,
                b.Timer1.scadenza(),
                b.Timer2.scadenza(),
                b.finestre.registro.size(),
                b.finestre.messaggi.size()};
    }
    // Compares every member, so a field added to the struct is checked without further work.
    bool operator==(const Istantanea&) const = default;
};

} // namespace

TEST(Annulla, BeforeTheHandshakeGivesTheTransferUp) {
    BancoTrasferimento b;
    b.t.Programma();
    // Well inside the 5000 ms after which the watchdog would end the wait for the handshake with a
    // message.
    b.avanza(1000);
    b.t.Annulla();
    EXPECT_FALSE(b.Timer1.attivo());
    EXPECT_FALSE(b.Timer2.attivo());
    EXPECT_FALSE(b.porta.PortOpen());
    EXPECT_FALSE(b.finestre.statoCaricato);
    EXPECT_TRUE(b.finestre.principaleAbilitata);
    // On this path the status window is unloaded before the main window is enabled. The paths that
    // show a message do it the other way round, as the port test below expects.
    EXPECT_EQ(b.finestre.registro,
              (std::vector<std::string>{"mostra", "disabilita", "scarica", "abilita"}));
    EXPECT_EQ(b.t.stato(), StatoComunicazione::attesaAvvio);
    EXPECT_EQ(b.t.modo(), W);
    // A full minute of the bench's time shows that no timer is left to raise a message later.
    b.avanza(60000);
    EXPECT_TRUE(b.finestre.messaggi.empty());
    EXPECT_EQ(b.inviati(), "");

    // The next transfer runs normally.
    b.dispositivo.accendi();
    b.t.Leggi();
    b.avanza(10000);
    EXPECT_EQ(b.dispositivo.ricevuti.size(), 51u);
    EXPECT_EQ(b.finestre.aggiornamenti.size(), 1u);
    EXPECT_TRUE(b.finestre.messaggi.empty());
}

TEST(Annulla, InEveryOtherStateChangesNothing) {
    struct Caso {
        const char* nome;
        int modo;
        std::vector<Passo> passi;
        // The state expected before "Annulla". It is asserted first, since a wrong sequence of
        // steps would otherwise test some other state and still pass.
        int stato;
    };
    // The third step of "state 3" delivers just six characters of an answer, so the transfer is
    // caught in the middle of a record. In the last case a wait of 3000 ms in state 2 counts as a
    // first failure and leads back to state 0, without a message.
    const Caso casi[] = {
        {"state 0", W, {H}, 0},
        {"state 2 of a write", W, {H, H}, 2},
        {"state 2 of a read", L, {H, H}, 2},
        {"state 3", L, {H, H, R(Risposta(1).substr(0, 6))}, 3},
        {"state 0 after a first failure", L, {H, H, T(3000)}, 0},
    };
    for (const Caso& c : casi) {
        BancoTrasferimento b;
        c.modo == W ? b.t.Programma() : b.t.Leggi();
        b.esegui(c.passi);
        ASSERT_EQ(b.t.stato(), c.stato) << c.nome;
        const Istantanea prima = Istantanea::di(b);
        b.t.Annulla();
        EXPECT_EQ(Istantanea::di(b), prima) << c.nome;
    }
    for (int modo : {W, L}) {
        BancoTrasferimento b;
        modo == W ? b.t.Programma() : b.t.Leggi();
        // Stops just short of the end, so that the "A" on the next line is the one that completes
        // the transfer.
        b.finoAllUltimoA(modo);
        b.ricevi("A");
        ASSERT_EQ(b.t.stato(), StatoComunicazione::terminato);
        Istantanea prima = Istantanea::di(b);
        b.t.Annulla();
        EXPECT_EQ(Istantanea::di(b), prima) << "state 4";
        b.avanza(3000);
        // Taken again, because the close-down at 3000 ms has itself changed the timers and the
        // windows.
        prima = Istantanea::di(b);
        b.t.Annulla();
        EXPECT_EQ(Istantanea::di(b), prima) << "after the close-down";
    }
}

TEST(Porta, ThatCannotBeOpenedEndsTheStartWithItsMessage) {
    for (int errore : {ErrorePorta::nonPresente, ErrorePorta::inUso, ErrorePorta::giaAperta,
                       ErrorePorta::accessoNegato, ErrorePorta::altro}) {
        for (int modo : {W, L}) {
            BancoTrasferimento b;
            b.porta.erroreApertura = errore;
            b.finestre.configurazioneAttuale = ConfigurazioneDiProva();
            // Shows that the callback ran. If no box appeared, the expectations inside it would be
            // skipped without a failure.
            bool provato = false;
            b.finestre.duranteMessaggio = [&] {
                // While the box shows nothing can act, "Annulla" included.
                EXPECT_EQ(b.t.stato(), StatoComunicazione::inChiusura);
                b.t.Annulla();
                EXPECT_TRUE(b.finestre.statoCaricato);
                provato = true;
            };
            modo == W ? b.t.Programma() : b.t.Leggi();
            EXPECT_TRUE(provato);
            ASSERT_EQ(b.finestre.messaggi.size(), 1u);
            EXPECT_EQ(b.finestre.messaggi[0].testo,
                      "Impossibile accedere alla porta di comunicazione");
            EXPECT_EQ(b.finestre.messaggi[0].stile, 16);
            EXPECT_EQ(b.finestre.messaggi[0].titolo, "Messaggio di errore");
            // The main window is enabled only after the box has closed, and the status window is
            // unloaded last.
            EXPECT_EQ(b.finestre.registro,
                      (std::vector<std::string>{"mostra", "disabilita", "messaggio", "abilita",
                                                "scarica"}));
            EXPECT_EQ(b.t.stato(), StatoComunicazione::attesaAvvio);
            // The state returns to its starting value but the mode keeps the direction that was
            // asked for.
            EXPECT_EQ(b.t.modo(), modo);
            // Counts starts, so it also excludes a timer that was started and then stopped before
            // the message.
            EXPECT_EQ(b.Timer1.avvii, 0);
            EXPECT_TRUE(b.concluso());
            EXPECT_EQ(b.inviati(), "");
            // The image is filled or zeroed before the open is tried.
            EXPECT_EQ(b.t.immagine()[1], modo == W ? ConfigurazioneDiProva().messaggioDatiUtente
                                                   : std::string(80, '\0'));
            b.avanza(60000);
            EXPECT_EQ(b.finestre.messaggi.size(), 1u);
        }
    }
}

TEST(Porta, AlreadyOpenIsUsedAsItIs) {
    BancoTrasferimento b;
    b.porta.apri();
    // Set after the port has been opened, so that only a further attempt to open it would meet the
    // error. The transfer must go on without a message and deliver all 51 records.
    b.porta.erroreApertura = ErrorePorta::giaAperta;
    b.dispositivo.accendi();
    b.t.Programma();
    b.avanza(10000);
    EXPECT_TRUE(b.finestre.messaggi.empty());
    EXPECT_EQ(b.dispositivo.ricevuti.size(), 51u);
}

namespace {

struct Interruzione {
    const char* nome;
    int modo;
    std::vector<Passo> passi;
    int stato; // once the box has closed
    // The watchdog cases clear the mode to 0, while a second failure of the same record leaves it
    // as it was.
    int modoDopo;
};

} // namespace

TEST(MessaggioDiErrore, NothingActsWhileItShowsAndTheTransferStaysEnded) {
    // A watchdog ends the transfer at once: after 5000 ms in states 1 and 0, after 8000 ms in
    // state 3. The other cases must fail twice, with a new "A" between the two failures because
    // the first one leads back to state 0. In the short answers the explicit length of 2 keeps the
    // zero byte, which would otherwise end the string.
    const Interruzione casi[] = {
        {"watchdog in state 1", W, {T(5000)}, 0, 0},
        {"watchdog in state 0", W, {H, T(5000)}, 0, 0},
        {"watchdog in state 3", L, {H, H, R(Risposta(1).substr(0, 7)), T(8000)}, 0, 0},
        {"second time-out", W, {H, H, T(3000), H, T(3000)}, 2, W},
        {"second bad check code", L, {H, H, R(Risposta(1, false)), H, R(Risposta(1, false))}, 0, L},
        {"second short answer",
         L,
         {H, H, R(std::string("S\0", 2)), H, R(std::string("S\0", 2))},
         0,
         L},
    };
    for (const Interruzione& c : casi) {
        BancoTrasferimento b;
        // Filled while the box shows and compared again after it has closed, so nothing may be
        // sent in either period.
        std::string inviatiAlMessaggio;
        b.finestre.duranteMessaggio = [&] {
            EXPECT_EQ(b.t.stato(), StatoComunicazione::inChiusura) << c.nome;
            EXPECT_FALSE(b.Timer1.attivo()) << c.nome;
            EXPECT_FALSE(b.Timer2.attivo()) << c.nome;
            EXPECT_FALSE(b.porta.PortOpen()) << c.nome;
            EXPECT_TRUE(b.finestre.statoCaricato) << c.nome; // unloaded after the box
            inviatiAlMessaggio = b.inviati();
            // The sum of starts catches a late event that starts a timer and stops it again, which
            // the active flags would not show.
            const int avvii = b.Timer1.avvii + b.Timer2.avvii;
            // Whatever reaches the transfer now, late bytes or late timer events, does nothing.
            for (const std::string& chunk : {std::string("A"), E4, Risposta(1), Risposta(2)})
                b.porta.eventoTardivo(chunk);
            // Called directly, as a timeout already queued when the timers were stopped would
            // arrive.
            b.t.Timer1_Timer();
            b.t.Timer2_Timer();
            b.t.Annulla();
            EXPECT_EQ(b.Timer1.avvii + b.Timer2.avvii, avvii) << c.nome;
            // Longer than the longest wait used in these cases, 8000 ms, so a timer still alive
            // would run out here.
            b.avanza(20000);
            EXPECT_EQ(b.inviati(), inviatiAlMessaggio) << c.nome;
            EXPECT_FALSE(b.Timer1.attivo()) << c.nome;
            EXPECT_FALSE(b.Timer2.attivo()) << c.nome;
            EXPECT_TRUE(b.finestre.statoCaricato) << c.nome;
        };
        c.modo == W ? b.t.Programma() : b.t.Leggi();
        b.esegui(c.passi);
        EXPECT_EQ(b.finestre.messaggi.size(), 1u) << c.nome;
        EXPECT_EQ(b.inviati(), inviatiAlMessaggio) << c.nome;
        EXPECT_EQ(b.t.stato(), c.stato) << c.nome;
        EXPECT_EQ(b.t.modo(), c.modoDopo) << c.nome;
        EXPECT_EQ(b.finestre.registro.back(), "scarica") << c.nome;
        // The close-down has to happen once, even though "Annulla" and both timer handlers were
        // called during the box.
        EXPECT_EQ(b.finestre.scaricamenti, 1) << c.nome;
        EXPECT_TRUE(b.concluso()) << c.nome;
        EXPECT_TRUE(b.finestre.aggiornamenti.empty()) << c.nome;
        b.avanza(60000);
        EXPECT_EQ(b.finestre.messaggi.size(), 1u) << c.nome;
    }
}

TEST(FineComunicazione, EventsWhileTheGaugeFillsSendNothingAndEndNothing) {
    for (int modo : {W, L}) {
        BancoTrasferimento b;
        modo == W ? b.t.Programma() : b.t.Leggi();
        b.finoAllUltimoA(modo);
        ASSERT_EQ(b.finestre.percentuale_, 95);
        // Both counts are taken before the last "A", so that whatever the filling adds shows up as
        // a difference.
        const std::size_t inviati = b.porta.inviati.size();
        const int scadute = b.Timer1.scadute + b.Timer2.scadute;
        std::vector<int> statiDurante, percentualiDurante;
        // Runs each time the transfer lets events through while the gauge fills. Each round feeds
        // it good, bad and short answers and then 4000 ms, more than the 3000 ms of a reply
        // time-out, so a timer left running would expire.
        b.finestre.duranteEventi = [&] {
            statiDurante.push_back(b.t.stato());
            percentualiDurante.push_back(b.finestre.percentuale_);
            // The device talks on, and time passes.
            for (const std::string& chunk :
                 {std::string("A"), E4, E4 + "A", Risposta(51, "zzzz"), Risposta(51, false),
                  std::string("S\0", 2), std::string("AA")})
                b.ricevi(chunk);
            b.avanza(4000);
        };
        // The last "A", with more behind it in its chunk.
        b.ricevi("A" + E4 + "AA" + Risposta(51));

        EXPECT_EQ(b.porta.inviati.size(), inviati);
        // Five rounds, all still in attesaRisposta: the state becomes terminato only once the
        // gauge is full.
        EXPECT_EQ(statiDurante, std::vector<int>(5, StatoComunicazione::attesaRisposta));
        // Each round sees the value before the next step, from 95 up to 99; 100 is set after the
        // last round.
        EXPECT_EQ(percentualiDurante, (std::vector<int>{95, 96, 97, 98, 99}));
        EXPECT_EQ(b.finestre.percentuali.back(), 100);
        EXPECT_EQ(*std::max_element(b.finestre.percentuali.begin(), b.finestre.percentuali.end()),
                  100);
        // No timer ran out while the gauge filled: the finished transfer stays finished.
        EXPECT_EQ(b.Timer1.scadute + b.Timer2.scadute, scadute);
        EXPECT_TRUE(b.finestre.messaggi.empty());
        EXPECT_EQ(b.t.stato(), StatoComunicazione::terminato);
        EXPECT_FALSE(b.porta.PortOpen());
        EXPECT_FALSE(b.Timer2.attivo());
        EXPECT_EQ(b.Timer1.interval(), 3000);
        // The whole 3000 ms remain although the rounds took 20 seconds, so the closing delay
        // starts after the filling and not before it.
        EXPECT_EQ(b.Timer1.restante(), 3000);
        EXPECT_EQ(b.finestre.etichetta,
                  modo == W ? "PROGRAMMAZIONE TERMINATA." : "LETTURA DATI TERMINATA.");

        // Removed so that the closing delay passes without more traffic from the device.
        b.finestre.duranteEventi = nullptr;
        b.avanza(3000);
        EXPECT_TRUE(b.concluso());
        EXPECT_TRUE(b.finestre.messaggi.empty());
        if (modo == L) {
            ASSERT_EQ(b.finestre.aggiornamenti.size(), 1u);
            // Record 51 holds the data of the valid answer. The "zzzz" answer that arrived during
            // the filling has not replaced it.
            EXPECT_EQ(b.finestre.aggiornamenti[0][51], DatiRisposta(51));
        }
    }
}

// Every time limit of the transfer, each checked one millisecond before and at its end, counted
// from the step it starts at.
#include "link/Trasferimento.h"

#include "support/link/BancoTrasferimento.h"
#include "support/link/NomeCaso.h"

#include <gtest/gtest.h>

namespace {

const Passo H = R("A");
const std::string E4 = "\xE4";
constexpr int W = ModoTrasferimento::scrittura;
constexpr int L = ModoTrasferimento::lettura;

enum class Esito {
    errore,      // the communication error ends the transfer
    ripetizione, // the record is asked for again at the next "A"
    chiusura,    // the progress window closes after the last record
};

// One row of the table. The steps in prepara bring the transfer to the moment from which limite,
// in milliseconds, is counted. For chiusura prepara is left empty and not used, because the test
// itself drives the exchange to the last record. statoDopo is the state expected once the limit
// has run out.
struct Limite {
    std::string nome;
    int modo;
    std::vector<Passo> prepara;
    long limite;
    Esito esito;
    int statoDopo;
};

// The rows rest on an answer timer of 3000 ms and a watchdog of 5000 ms. After an acknowledgement
// the answer timer goes on and restarts the watchdog when it ends, hence 3000 + 5000 = 8000. A
// good read answer stops the answer timer, so 5000 remain.
std::vector<Limite> limiti() {
    const std::string fine = "end of the records to the close-down";
    return {
        {"start to the handshake", W, {}, 5000, Esito::errore, 0},
        // The watchdog started with the transfer counts again from the handshake.
        {"handshake to the first A", W, {T(1000), H}, 5000, Esito::errore, 0},
        {"write send to the acknowledgement", W, {H, H}, 3000, Esito::ripetizione, 0},
        {"read send to the first S of the answer", L, {H, H}, 3000, Esito::ripetizione, 0},
        // Timer2 still runs from the acknowledgement when the next A comes; the send restarts it.
        {"send soon after an acknowledgement",
         W,
         {H, H, R(E4), T(2000), H},
         3000,
         Esito::ripetizione,
         0},
        {"second send to the acknowledgement", W, {H, H, T(3000), H}, 3000, Esito::errore, 2},
        {"second read request to the answer", L, {H, H, T(3000), H}, 3000, Esito::errore, 2},
        {"first time-out to the next A", W, {H, H, T(3000)}, 5000, Esito::errore, 0},
        {"first bad check code to the next A",
         L,
         {H, H, R(Risposta(1, false))},
         5000,
         Esito::errore,
         0},
        {"acknowledgement to the next A", W, {H, H, R(E4)}, 8000, Esito::errore, 0},
        {"good answer to the next A", L, {H, H, R(Risposta(1))}, 5000, Esito::errore, 0},
        {"answer timer in state 3 to the end of the answer",
         L,
         {H, H, T(1000), R(Risposta(1).substr(0, 10)), T(2000)},
         5000,
         Esito::errore,
         0},
        {"write: " + fine, W, {}, 3000, Esito::chiusura, 4},
        {"read: " + fine, L, {}, 3000, Esito::chiusura, 4},
    };
}

void PrintTo(const Limite& l, std::ostream* os) {
    *os << l.nome;
}

class Limiti : public ::testing::TestWithParam<Limite> {};

} // namespace

TEST_P(Limiti, RunOutExactlyAtTheirLimit) {
    const Limite& l = GetParam();
    BancoTrasferimento b;
    l.modo == W ? b.t.Programma() : b.t.Leggi();
    // The closing window can be timed only after a whole exchange, and the final "A" given here is
    // the moment its 3000 ms start.
    if (l.esito == Esito::chiusura) {
        b.finoAllUltimoA(l.modo);
        b.ricevi("A");
    } else
        b.esegui(l.prepara);

    // Taken where the count starts, for comparison after it. The two assertions stop a row whose
    // preparation has already ended the transfer, since its later checks would tell nothing about
    // the limit.
    const std::string inviati = b.inviati();
    const int stato = b.t.stato();
    const int record = b.t.record();
    ASSERT_TRUE(b.finestre.messaggi.empty());
    ASSERT_TRUE(b.finestre.statoCaricato);

    // For a limit of 3000 the clock moves 2999 ms and nothing may change; the one millisecond
    // after that must bring the outcome.
    b.avanza(l.limite - 1);
    EXPECT_TRUE(b.finestre.messaggi.empty());
    EXPECT_TRUE(b.finestre.statoCaricato);
    EXPECT_EQ(b.t.stato(), stato);
    EXPECT_EQ(b.t.record(), record);

    b.avanza(1);
    EXPECT_EQ(b.inviati(), inviati); // no limit sends anything
    EXPECT_EQ(b.t.stato(), l.statoDopo);
    switch (l.esito) {
    case Esito::errore:
        ASSERT_EQ(b.finestre.messaggi.size(), 1u);
        EXPECT_EQ(b.finestre.messaggi[0].stile, 48);
        EXPECT_EQ(b.finestre.messaggi[0].titolo, "Attenzione!");
        EXPECT_TRUE(b.concluso());
        // A watchdog error leaves state 0 and clears the mode, while a second failed attempt stops
        // in state 2 with the mode still set.
        EXPECT_EQ(b.t.modo(), l.statoDopo == 0 ? ModoTrasferimento::nessuno : l.modo);
        break;
    case Esito::ripetizione:
        EXPECT_TRUE(b.finestre.messaggi.empty());
        // The failed record is stepped back, here from 1 to 0, so that the next "A" counts up to 1
        // again and repeats it.
        EXPECT_EQ(b.t.record(), record - 1);
        EXPECT_EQ(b.t.fallimenti(), 1);
        EXPECT_TRUE(b.Timer1.attivo());
        EXPECT_EQ(b.Timer1.restante(), 5000);
        EXPECT_FALSE(b.Timer2.attivo());
        b.ricevi("A");
        EXPECT_EQ(b.inviati(), inviati + "," + (l.modo == W ? "S" : "L") + std::to_string(record));
        break;
    case Esito::chiusura:
        EXPECT_TRUE(b.finestre.messaggi.empty());
        EXPECT_TRUE(b.concluso());
        EXPECT_EQ(b.t.modo(), ModoTrasferimento::nessuno);
        EXPECT_EQ(b.finestre.aggiornamenti.size(), l.modo == L ? 1u : 0u);
        break;
    }
    // Once ended, time brings nothing more.
    const std::size_t messaggi = b.finestre.messaggi.size();
    // A repeated record has just been sent again, so that transfer is still running and would fail
    // within these 60000 ms.
    if (l.esito != Esito::ripetizione) {
        b.avanza(60000);
        EXPECT_EQ(b.finestre.messaggi.size(), messaggi);
        EXPECT_EQ(b.finestre.scaricamenti, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(TabellaTempi, Limiti, ::testing::ValuesIn(limiti()),
                         [](const ::testing::TestParamInfo<Limite>& i) {
                             return NomeCaso(i.index, i.param.nome);
                         });

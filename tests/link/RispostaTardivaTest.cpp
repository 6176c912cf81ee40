// A device that answers one request after the answer timer has run out: the late answer is
// dropped whole, whatever its data holds, and the record is asked for again at the device's
// next "A". Against a lenient device (it takes every packet) and a strict one (it takes only
// the packets it asked for), over records whose data and check codes are "A", "S" and 0xE4.
#include "link/Trasferimento.h"

#include "support/link/BancoTrasferimento.h"
#include "support/link/NomeCaso.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using G = DispositivoScriptato::Guasto;
constexpr int W = ModoTrasferimento::scrittura;
constexpr int L = ModoTrasferimento::lettura;

struct Caso {
    std::string nome;
    int modo;
    int record;   // the record whose first request is answered late
    long ritardo; // from that request to its answer
    bool severo;
    bool conA; // the answer and the next "A" in one burst
};

// The watchdog started at the first time-out runs out 8000 ms after the request; the device's
// next "A" comes 40 ms after its answer, or with it.
std::vector<Caso> casi() {
    std::vector<Caso> c;
    for (const bool severo : {false, true}) {
        const std::string chi = severo ? "strict device, " : "lenient device, ";
        c.push_back({chi + "1 ms after the answer timer", L, 3, 3001, severo, false});
        c.push_back({chi + "3100 ms", L, 3, 3100, severo, false});
        c.push_back({chi + "its next A 1 ms before the watchdog", L, 3, 7959, severo, false});
        c.push_back({chi + "with its next A, 1 ms before the watchdog", L, 3, 7999, severo, true});
        c.push_back({chi + "3100 ms, with its next A", L, 3, 3100, severo, true});
        c.push_back({chi + "the first record", L, 1, 3100, severo, false});
        c.push_back({chi + "the last record", L, 51, 3100, severo, true});
        c.push_back({chi + "a late acknowledgement of a write", W, 3, 3100, severo, false});
    }
    return c;
}

void PrintTo(const Caso& c, std::ostream* os) {
    *os << c.nome;
}

class RispostaTardiva : public ::testing::TestWithParam<Caso> {};

} // namespace

TEST(RispostaTardiva, TheDataAndCheckCodesAreTheBytesThatFramingCouldMistake) {
    for (int r = 1; r <= recordDispositivo; ++r) {
        const std::string risposta = Risposta(r, DatiInsidiosi(r));
        EXPECT_EQ(DispositivoScriptato::xorDa(risposta, 1), 0) << r;
        EXPECT_EQ(risposta.back(), "AS\xE4"[r % 3]) << r;
        EXPECT_NE(DatiInsidiosi(r).find('A'), std::string::npos) << r;
        EXPECT_NE(DatiInsidiosi(r).find('S'), std::string::npos) << r;
    }
}

TEST_P(RispostaTardiva, TheRecordIsAskedForAgainAndTheTransferEndsExact) {
    const Caso& c = GetParam();
    BancoTrasferimento b;
    for (int r = 1; r <= recordDispositivo; ++r)
        b.dispositivo.memoria[r] = DatiInsidiosi(r);
    b.dispositivo.severo = c.severo;
    b.dispositivo.rispostaConA = c.conA;
    b.dispositivo.ritardoTardivo = c.ritardo;
    b.dispositivo.guasto = [&c](int r, int volta) {
        return r == c.record && volta == 1 ? G::tardiva : G::nessuno;
    };
    b.dispositivo.accendi();
    const DatiPeriferica scritti = b.dispositivo.memoria;
    c.modo == W ? b.t.Programma() : b.t.Leggi();
    b.avanza(60000);

    EXPECT_TRUE(b.finestre.messaggi.empty());
    EXPECT_TRUE(b.concluso());
    EXPECT_EQ(b.dispositivo.nonRichiesti, 0);
    EXPECT_TRUE(b.dispositivo.difetti.empty());
    std::vector<int> attesi;
    for (int r = 1; r <= recordDispositivo; ++r) {
        attesi.push_back(r);
        if (r == c.record) attesi.push_back(r);
    }
    EXPECT_EQ(b.dispositivo.ricevuti, attesi);
    if (c.modo == L) {
        ASSERT_EQ(b.finestre.aggiornamenti.size(), 1u);
        for (int r = 1; r <= recordDispositivo; ++r)
            EXPECT_EQ(b.finestre.aggiornamenti[0][r], scritti[r]) << r;
    } else {
        EXPECT_TRUE(b.finestre.aggiornamenti.empty());
        EXPECT_EQ(b.finestre.stati.back(), "PROGRAMMAZIONE TERMINATA.");
    }
}

INSTANTIATE_TEST_SUITE_P(Ritardi, RispostaTardiva, ::testing::ValuesIn(casi()),
                         [](const ::testing::TestParamInfo<Caso>& i) {
                             return NomeCaso(i.index, i.param.nome);
                         });

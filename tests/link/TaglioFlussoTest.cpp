// Where the driver cuts the device's byte stream into chunks never changes a transfer: scripted
// sessions whose every burst (a reply with the next "A", the handshake with the first request)
// is cut at random places, left whole or split byte by byte end exactly as byte by byte does.
#include "link/Trasferimento.h"

#include "support/link/BancoTrasferimento.h"
#include "support/link/ConfigurazioneDiProva.h"
#include "support/link/NomeCaso.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

namespace {

using G = DispositivoScriptato::Guasto;
constexpr int W = ModoTrasferimento::scrittura;
constexpr int L = ModoTrasferimento::lettura;

struct Sessione {
    std::string nome;
    int modo;
    std::function<G(int record, int volta)> guasto;
    std::string disturbo = {};
    bool errore = false; // ends with the communication error
    bool severo = false; // the device takes only the packets it asked for
    // The device's records hold "A", "S" and 0xE4, and so do its check codes.
    bool insidiosi = false;
};

std::vector<Sessione> sessioni() {
    const auto una = [](int record, G g) {
        return [record, g](int r, int volta) { return r == record && volta == 1 ? g : G::nessuno; };
    };
    return {
        {"a whole write", W, nullptr},
        {"a whole read", L, nullptr},
        {"one missed acknowledgement", W, una(7, G::silenzio)},
        {"one missed answer", L, una(30, G::silenzio)},
        {"one bad check code", L, una(12, G::ckErrato)},
        {"a bad check code, then a missed answer, of one record",
         L,
         [](int r, int volta) {
             return r != 40 ? G::nessuno : volta == 1 ? G::ckErrato : G::silenzio;
         },
         {},
         true},
        {"a device that goes silent mid-write", W, una(20, G::spento), {}, true},
        {"a device that goes silent mid-read", L, una(33, G::spento), {}, true},
        // Bytes that the states waiting for a reply drop, in front of every reply.
        {"a noisy write", W, nullptr,
         std::string("x\x13"
                     "a\0A",
                     5)},
        {"a noisy read", L, nullptr, std::string("\xE4x\0A", 4)},
        // An answer after its time-out, over records whose bytes a search could mistake.
        {"a late answer to a lenient device", L, una(9, G::tardiva), {}, false, false, true},
        {"a late answer to a strict device", L, una(9, G::tardiva), {}, false, true, true},
        {"late answers of the first and the last record",
         L,
         [](int r, int volta) {
             return (r == 1 || r == 51) && volta == 1 ? G::tardiva : G::nessuno;
         },
         {},
         false,
         true,
         true},
        {"a late acknowledgement to a strict device", W, una(9, G::tardiva), {}, false, true},
    };
}

// How a burst is cut: chunks of these lengths, in order.
using Taglio = std::function<std::vector<std::size_t>(std::size_t lunghezza)>;

Taglio unoAllaVolta() {
    return [](std::size_t n) { return std::vector<std::size_t>(n, 1); };
}
Taglio intero() {
    return [](std::size_t n) { return std::vector<std::size_t>{n}; };
}
Taglio casuale(unsigned seme) {
    auto caso = std::make_shared<std::mt19937>(seme);
    return [caso](std::size_t n) {
        std::vector<std::size_t> pezzi;
        while (n > 0) {
            const std::size_t k = std::uniform_int_distribution<std::size_t>(1, n)(*caso);
            pezzi.push_back(k);
            n -= k;
        }
        return pezzi;
    };
}

// What a transfer did, as far as anyone outside it can tell.
struct Esito {
    std::vector<std::pair<long, std::string>> inviati; // when, and what
    DatiPeriferica memoriaDispositivo;
    DatiPeriferica immagine;
    std::vector<std::string> messaggi;
    std::vector<std::string> stati;
    std::vector<int> percentuali;
    std::vector<std::string> registro;
    std::vector<DatiPeriferica> aggiornamenti;
    int stato, modo, record, tentativi;
    int nonRichiesti; // packets the device had not asked for
    bool concluso;
    std::size_t chunk = 0, chunkLunghi = 0; // how the line was cut: not compared

    bool operator==(const Esito& o) const {
        return std::tie(inviati, memoriaDispositivo, immagine, messaggi, stati, percentuali,
                        registro, aggiornamenti, stato, modo, record, tentativi, nonRichiesti,
                        concluso) == std::tie(o.inviati, o.memoriaDispositivo, o.immagine,
                                              o.messaggi, o.stati, o.percentuali, o.registro,
                                              o.aggiornamenti, o.stato, o.modo, o.record,
                                              o.tentativi, o.nonRichiesti, o.concluso);
    }
};

Esito esegui(const Sessione& s, const Taglio& taglio) {
    BancoTrasferimento b;
    Esito e;
    b.finestre.configurazioneAttuale = ConfigurazioneDiProva();
    for (int r = 1; r <= recordDispositivo; ++r)
        b.dispositivo.memoria[r] = s.insidiosi ? DatiInsidiosi(r) : DatiRisposta(r);
    b.dispositivo.guasto = s.guasto;
    b.dispositivo.severo = s.severo;
    b.dispositivo.disturbo = s.disturbo;
    b.dispositivo.rispostaConA = true;
    b.dispositivo.consegna = [&](const std::string& raffica) {
        std::size_t da = 0;
        for (std::size_t k : taglio(raffica.size())) {
            ++e.chunk;
            if (k > 1) ++e.chunkLunghi;
            b.ricevi(raffica.substr(da, k));
            da += k;
        }
    };
    b.dispositivo.accendi();
    const auto dispositivo = b.porta.allInvio;
    b.porta.allInvio = [&](const std::string& p) {
        e.inviati.emplace_back(b.orologio.adesso(), p);
        dispositivo(p);
    };
    s.modo == W ? b.t.Programma() : b.t.Leggi();
    b.avanza(60000);

    e.memoriaDispositivo = b.dispositivo.memoria;
    e.immagine = b.t.immagine();
    for (const MessaggioVisto& m : b.finestre.messaggi)
        e.messaggi.push_back(m.titolo + ": " + m.testo);
    e.stati = b.finestre.stati;
    e.percentuali = b.finestre.percentuali;
    e.registro = b.finestre.registro;
    e.aggiornamenti = b.finestre.aggiornamenti;
    e.stato = b.t.stato();
    e.modo = b.t.modo();
    e.record = b.t.record();
    e.tentativi = b.t.fallimenti();
    e.nonRichiesti = b.dispositivo.nonRichiesti;
    e.concluso = b.concluso();
    return e;
}

class TaglioFlusso : public ::testing::TestWithParam<Sessione> {};

void PrintTo(const Sessione& s, std::ostream* os) {
    *os << s.nome;
}

} // namespace

TEST_P(TaglioFlusso, AnyCutOfTheStreamEndsAsByteByByte) {
    const Sessione& s = GetParam();
    const Esito riferimento = esegui(s, unoAllaVolta());
    ASSERT_TRUE(riferimento.concluso);
    // The sessions do what they are named for, so that the comparison is worth making.
    EXPECT_EQ(riferimento.messaggi.size(), s.errore ? 1u : 0u);
    EXPECT_EQ(riferimento.aggiornamenti.size(), s.modo == L && !s.errore ? 1u : 0u);
    // Byte by byte is the reference only while it is right: every packet was asked for, and a
    // read that ends well holds the device's records.
    EXPECT_EQ(riferimento.nonRichiesti, 0);
    if (s.modo == L && !s.errore) {
        for (int r = 1; r <= recordDispositivo; ++r)
            EXPECT_EQ(riferimento.immagine[r], riferimento.memoriaDispositivo[r]) << r;
    }

    const Esito tutto = esegui(s, intero());
    EXPECT_TRUE(tutto == riferimento) << "every burst in one chunk";
    EXPECT_LT(tutto.chunk, riferimento.chunk);
    std::size_t lunghi = 0;
    for (unsigned seme = 1; seme <= 40; ++seme) {
        const Esito e = esegui(s, casuale(seme));
        EXPECT_TRUE(e == riferimento) << "cuts from seed " << seme;
        lunghi += e.chunkLunghi;
    }
    EXPECT_GT(lunghi, 100u); // the random cuts did join bytes
}

INSTANTIATE_TEST_SUITE_P(Sessioni, TaglioFlusso, ::testing::ValuesIn(sessioni()),
                         [](const ::testing::TestParamInfo<Sessione>& i) {
                             return NomeCaso(i.index, i.param.nome);
                         });

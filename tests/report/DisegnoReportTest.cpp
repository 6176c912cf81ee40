// The report's drawing routine on a recording surface, for the printer and the four pictures.
#include "report/DisegnoReport.h"
#include "report/SuperficieRegistrata.h"

#include <gtest/gtest.h>

namespace {

using Tipo = OperazioneRegistrata::Tipo;

// Both the text expected on each page and the key by which the font test recognises the one bold,
// italic item, so the comparison must match the drawn title exactly.
const std::string titolo = "- QUORVANE SMS - Report di programmazione -";

// What each surface must give, as the report's layout tables say.
struct Superficie {
    // Names the case in test listings and failure messages; its blanks become underscores in the
    // test name.
    const char* nome;
    // A reference, so the layout it is bound to has to outlive the table and the parameter copies
    // made from it.
    const Impaginazione& impaginazione;
    // Only the title's place depends on this; the other x values below are fixed by the layout.
    double larghezza; // of the drawing area, in the surface's unit
    double puntiEtichetta, puntiTitolo, puntiCorpo;
    int spessore;
    // Left column where text and rules begin, then the x of "CAP: " and of "Risposta: ", which
    // share a line with the item before them.
    double xSinistra, xCap, xRisposta;
    // True for the surface whose pages begin with an empty text; the expected lists get that extra
    // item only here.
    bool stampante;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// Superficie. Without it a failing case would show the parameter as raw bytes.
void PrintTo(const Superficie& s, std::ostream* os) {
    *os << s.nome;
}

// The table is built on the first call and shared afterwards by the parameterised cases and by the
// plain test that loops over the surfaces.
const std::vector<Superficie>& superfici() {
    static const std::vector<Superficie> s = {
        {"printer", impaginazioneStampante(), 203.2, 8, 14, 12, 2, 10, 150, 110, true},
        {"zoomed Quorvane2", impaginazioneZoom(Profilo::Quorvane2), 9765, 8, 12, 10, 2, 800, 7000,
         5500, false},
        {"zoomed Quorvane1", impaginazioneZoom(Profilo::Quorvane1), 8470, 6, 10, 9, 2, 500, 5500,
         4500, false},
        {"whole Quorvane2", impaginazioneIntera(Profilo::Quorvane2), 5670, 4, 7, 6, 1, 400, 4200,
         2800, false},
        {"whole Quorvane1", impaginazioneIntera(Profilo::Quorvane1), 4770, 3, 6, 5, 1, 250, 3300,
         2500, false},
    };
    return s;
}

// Uses a new recorder for each call, so the result holds one page and no font state carries over
// from another. Tests that need such carry-over draw on their own recorder.
std::vector<OperazioneRegistrata> disegna(const Superficie& s, int pagina, const DatiStampa& d) {
    SuperficieRegistrata r(s.larghezza);
    DisegnaPagina(r, s.impaginazione, pagina, d);
    return r.operazioni;
}

// Keeps drawing order and empty texts, and drops rules, so the result can be compared whole with
// the expected lists.
std::vector<std::string> testiDi(const std::vector<OperazioneRegistrata>& ops) {
    std::vector<std::string> t;
    for (const auto& o : ops)
        if (o.tipo == Tipo::testo) t.push_back(o.testo);
    return t;
}

// Like testiDi but keeps place and font. With the rules gone, the element at i - 1 is the text
// drawn just before the one at i.
std::vector<OperazioneRegistrata> soloTesti(const std::vector<OperazioneRegistrata>& ops) {
    std::vector<OperazioneRegistrata> t;
    for (const auto& o : ops)
        if (o.tipo == Tipo::testo) t.push_back(o);
    return t;
}

// The reference points into ops. A caller that passes a temporary may use it only within the same
// statement, as the width test does by reading x at once.
const OperazioneRegistrata& primoTesto(const std::vector<OperazioneRegistrata>& ops,
                                       const std::string& inizio) {
    for (const auto& o : ops)
        if (o.tipo == Tipo::testo && o.testo.rfind(inizio, 0) == 0) return o;
    // Throwing ends the test with the missing text named, where returning some default item would
    // give misleading coordinates.
    throw std::runtime_error("no text begins with " + inizio);
}

// An empty number is expected as thirteen blanks, not as nothing, so the whole text is 8 + 13 = 21
// characters. It must be defined before the lists that copy it, as they are initialised in order
// of definition.
const std::string numero = "Numero: " + std::string(13, ' ');

// An empty configuration: every label, heading, page label and title, in drawing order.
const std::vector<std::string> pagina1Vuota = {
    "Pag.1 di 2",
    titolo,
    "Cognome e Nome: ",
    "Rag. Sociale: ",
    "Indirizzo: ",
    "Localit\xE0: ",
    "CAP: ",
    "Telefono: ",
    "DATI DI PROGRAMMAZIONE",
    "Codice periferica: ",
    "Num. Centro Servizi: ",
    "Messaggio Dati Utente: ",
    "",
    "INGRESSO 1 - Messaggio: ",
    numero,
    numero,
    numero,
    numero,
    numero,
    "INGRESSO 2 - Messaggio: ",
    numero,
    numero,
    numero,
    numero,
    numero,
    "INGRESSO 3 - Messaggio: ",
    numero,
    numero,
    numero,
    numero,
    numero,
};

// Holds texts only: the page's rule is counted apart. Each output gives five entries, its heading
// and two pairs of code and reply.
const std::vector<std::string> pagina2Vuota = {
    "Pag.2 di 2",
    titolo,
    "INGRESSO 4 - Messaggio: ",
    numero,
    numero,
    numero,
    numero,
    numero,
    "INGRESSO 5",
    "Messaggio stato aperto: ",
    "Messaggio stato chiuso: ",
    numero,
    numero,
    "BATTERIA SCARICA - Messaggio: ",
    numero,
    numero,
    "USCITA 1",
    "Codice di attivazione: ",
    "Risposta: ",
    "Codice di disattivazione: ",
    "Risposta: ",
    "USCITA 2",
    "Codice di attivazione: ",
    "Risposta: ",
    "Codice di disattivazione: ",
    "Risposta: ",
    "USCITA 3",
    "Codice di attivazione: ",
    "Risposta: ",
    "Codice di disattivazione: ",
    "Risposta: ",
    "USCITA 4",
    "Codice di attivazione: ",
    "Risposta: ",
    "Codice di disattivazione: ",
    "Risposta: ",
    "Codice Richiesta Stato: ",
};

// Carries no state of its own; each case gets its surface from GetParam().
class DisegnoReport : public testing::TestWithParam<Superficie> {};

// GoogleTest accepts only letters, digits and underscores in a parameter name, and wants each one
// unique: "zoomed Quorvane2" becomes "zoomed_Quorvane2".
std::string nomeSuperficie(const testing::TestParamInfo<Superficie>& i) {
    std::string n = i.param.nome;
    for (char& c : n)
        if (c == ' ') c = '_';
    return n;
}

} // namespace

TEST_P(DisegnoReport, EmptyConfigurationDrawsEveryLabelInOrderWithItsRules) {
    const Superficie& s = GetParam();
    const DatiStampa vuoti = SpoolDati(DatiProgrammazione{}, 45);
    for (int pagina : {1, 2}) {
        const auto ops = disegna(s, pagina, vuoti);
        std::vector<std::string> attesi = pagina == 1 ? pagina1Vuota : pagina2Vuota;
        // The printer begins each page with an empty text that leaves no mark.
        if (s.stampante) attesi.insert(attesi.begin(), "");
        EXPECT_EQ(testiDi(ops), attesi) << "page " << pagina;

        int regole = 0;
        // Below any y of the layouts, so the first item passes. Equal heights are allowed after
        // that because "CAP: " and the replies stand on their neighbour's line.
        double ultimaY = -1;
        for (const auto& o : ops) {
            EXPECT_GE(o.y, ultimaY) << "items go down the page: " << o.testo;
            ultimaY = o.y;
            if (o.tipo == Tipo::linea) {
                ++regole;
                EXPECT_EQ(o.x, s.xSinistra);
                EXPECT_EQ(o.y2, o.y);
                // The rule has to reach past the rightmost column tested here; its exact end is
                // checked in PostiReportTest.cpp.
                EXPECT_GT(o.x2, s.xCap);
                EXPECT_EQ(o.spessore, s.spessore);
            }
        }
        // Page 1 has a rule below the title and one below "DATI DI PROGRAMMAZIONE"; page 2 has
        // only the first.
        EXPECT_EQ(regole, pagina == 1 ? 2 : 1);
    }
}

TEST_P(DisegnoReport, BothPagesTogetherShowEveryCellOnce) {
    const Superficie& s = GetParam();
    DatiStampa d;
    // The closing mark keeps cells apart: "#1#" is not found inside "#12#", while a bare "1" would
    // be.
    for (std::size_t k = 0; k < d.size(); ++k)
        d[k] = "#" + std::to_string(k) + "#";
    std::vector<std::string> testi = testiDi(disegna(s, 1, d));
    for (const std::string& t : testiDi(disegna(s, 2, d)))
        testi.push_back(t);
    // Both pages are searched together, so a cell left out gives 0 and one drawn on both pages
    // gives 2. Searching on from p + 1 also counts a cell repeated within one text.
    for (std::size_t k = 0; k < d.size(); ++k) {
        int volte = 0;
        for (const std::string& t : testi)
            for (std::size_t p = t.find(d[k]); p != std::string::npos; p = t.find(d[k], p + 1))
                ++volte;
        EXPECT_EQ(volte, 1) << "cell " << k;
    }
}

// The title alone is bold and italic, whatever the surface held before and after it.
TEST_P(DisegnoReport, FontOfEachRoleEvenRightAfterTheOtherPagesTitle) {
    const Superficie& s = GetParam();
    // One recorder takes both pages, so whatever font page 1 leaves set is what page 2 starts
    // from.
    SuperficieRegistrata r(s.larghezza);
    const DatiStampa d = SpoolDati(DatiProgrammazione{}, 45);
    DisegnaPagina(r, s.impaginazione, 1, d);
    DisegnaPagina(r, s.impaginazione, 2, d);
    for (const auto& o : r.operazioni) {
        // Empty texts are skipped since the printer's opening one has a size of its own, tested
        // further down.
        if (o.tipo != Tipo::testo || o.testo.empty()) continue;
        const bool eTitolo = o.testo == titolo;
        const bool eEtichetta = o.testo.rfind("Pag.", 0) == 0;
        EXPECT_EQ(o.grassetto, eTitolo) << o.testo;
        EXPECT_EQ(o.corsivo, eTitolo) << o.testo;
        EXPECT_EQ(o.punti, eTitolo      ? s.puntiTitolo
                           : eEtichetta ? s.puntiEtichetta
                                        : s.puntiCorpo)
            << o.testo;
    }
    // The drawing ends in the body font, as the next drawing may rely on bold being off.
    EXPECT_EQ(r.punti, s.puntiCorpo);
    EXPECT_FALSE(r.inGrassetto);
    EXPECT_FALSE(r.inCorsivo);
    EXPECT_EQ(r.spessore, s.spessore);
}

TEST_P(DisegnoReport, TitleIsCentredOnTheSurfaceInItsOwnFont) {
    const Superficie& s = GetParam();
    // The width is measured in the title's own size and style; measuring in the body font would
    // give another x.
    const double atteso =
        (s.larghezza - SuperficieRegistrata::larghezzaIn(titolo, s.puntiTitolo, true, true)) / 2;
    for (int pagina : {1, 2}) {
        const auto ops = disegna(s, pagina, DatiStampa{});
        EXPECT_DOUBLE_EQ(primoTesto(ops, titolo).x, atteso) << "page " << pagina;
    }
    // Another width moves the title alone.
    SuperficieRegistrata stretta(s.larghezza - 101);
    DisegnaPagina(stretta, s.impaginazione, 1, DatiStampa{});
    // A surface narrower by 101 moves the centre by half of that, 50.5 to the left.
    EXPECT_DOUBLE_EQ(primoTesto(stretta.operazioni, titolo).x, atteso - 50.5);
    EXPECT_EQ(primoTesto(stretta.operazioni, "Pag.").x,
              primoTesto(disegna(s, 1, DatiStampa{}), "Pag.").x);
}

TEST_P(DisegnoReport, CapAndRepliesStandAtTheirOwnXOnTheirNeighboursLine) {
    const Superficie& s = GetParam();
    DatiProgrammazione d;
    // Long values in the left column would push "CAP: " and the replies along if their x followed
    // the end of the preceding text.
    d.localita = std::string(20, 'W');
    for (std::size_t u = 0; u < numeroUscite; ++u) {
        d.codiceAttivazione[u] = "WWWWWW";
        d.codiceDisattivazione[u] = "WWWWWW";
    }
    const DatiStampa dati = SpoolDati(d, 45);

    const auto pagina1 = disegna(s, 1, dati);
    const OperazioneRegistrata& localita = primoTesto(pagina1, "Localit\xE0: ");
    const OperazioneRegistrata& cap = primoTesto(pagina1, "CAP: ");
    EXPECT_EQ(localita.x, s.xSinistra);
    EXPECT_EQ(cap.x, s.xCap);
    EXPECT_EQ(cap.y, localita.y);

    const auto pagina2 = soloTesti(disegna(s, 2, dati));
    int risposte = 0;
    for (std::size_t i = 0; i < pagina2.size(); ++i) {
        if (pagina2[i].testo.rfind("Risposta: ", 0) != 0) continue;
        ++risposte;
        // Stops the test before i - 1 can wrap round on an unsigned index.
        ASSERT_GT(i, 0u);
        // Matches both the activation and the deactivation code, but not "Codice Richiesta Stato:
        // ".
        EXPECT_EQ(pagina2[i - 1].testo.rfind("Codice di ", 0), 0u);
        EXPECT_EQ(pagina2[i].x, s.xRisposta);
        EXPECT_EQ(pagina2[i].y, pagina2[i - 1].y);
        EXPECT_EQ(pagina2[i - 1].x, s.xSinistra);
    }
    // Four outputs with two replies each. Without this count the loop would pass on a page with no
    // replies.
    EXPECT_EQ(risposte, 8);
}

// Runs each TEST_P above once per surface. These cases are registered as
// "Superfici/DisegnoReport", so the plain test below can use the bare suite name.
INSTANTIATE_TEST_SUITE_P(Superfici, DisegnoReport, testing::ValuesIn(superfici()), nomeSuperficie);

TEST(DisegnoReport, OnlyThePrinterBeginsEachPageWithAnEmptyText) {
    for (const Superficie& s : superfici()) {
        for (int pagina : {1, 2}) {
            const auto ops = disegna(s, pagina, DatiStampa{});
            if (!s.stampante) {
                EXPECT_NE(ops.front().testo, "") << s.nome;
                continue;
            }
            EXPECT_EQ(ops.front().testo, "");
            EXPECT_EQ(ops.front().x, 180);
            EXPECT_EQ(ops.front().y, 2);
            // The empty text's size depends on the page, 6 points on the first and 12 on the
            // second.
            EXPECT_EQ(ops.front().punti, pagina == 1 ? 6 : 12);
            EXPECT_FALSE(ops.front().corsivo);
        }
    }
}

TEST(StampaReport, PrintsBothPagesAsOneJobInMediumQuality) {
    SuperficieRegistrata r;
    ASSERT_TRUE(StampaReport(r, SpoolDati(DatiProgrammazione{}, 45)));
    // One entry in the list means the quality is set once for the job, not once per page.
    EXPECT_EQ(r.qualita, std::vector<int>{-3});
    EXPECT_EQ(r.lavoriFiniti, 1);
    // Each page begins with the printer's empty text.
    std::vector<std::vector<std::string>> pagine(1, std::vector<std::string>{});
    for (const auto& o : r.operazioni) {
        if (o.tipo == Tipo::nuovaPagina)
            pagine.emplace_back();
        else if (o.tipo == Tipo::testo)
            pagine.back().push_back(o.testo);
    }
    // The list starts with one page and grows at each page break, so a break before the first page
    // or after the last would give three. The indexing below needs exactly two.
    ASSERT_EQ(pagine.size(), 2u);
    std::vector<std::string> prima = {""}, seconda = {""};
    prima.insert(prima.end(), pagina1Vuota.begin(), pagina1Vuota.end());
    seconda.insert(seconda.end(), pagina2Vuota.begin(), pagina2Vuota.end());
    EXPECT_EQ(pagine[0], prima);
    EXPECT_EQ(pagine[1], seconda);
}

// Covers both ends of a job: a refused start must leave nothing drawn or finished, and a refused
// end must still make the result false although the start was accepted.
TEST(StampaReport, FailsWithoutDrawingWhenThePrinterRefusesTheJob) {
    SuperficieRegistrata r;
    r.accettaLavoro = false;
    EXPECT_FALSE(StampaReport(r, DatiStampa{}));
    EXPECT_TRUE(r.operazioni.empty());
    EXPECT_EQ(r.lavoriFiniti, 0);

    SuperficieRegistrata s;
    s.accettaFine = false;
    EXPECT_FALSE(StampaReport(s, DatiStampa{}));
}

// Every item's place and font on the printer and the four preview pictures, written out from the
// report's layout tables, against what the drawing routine draws.
#include "report/DisegnoReport.h"
#include "report/SuperficieRegistrata.h"

#include <gtest/gtest.h>

namespace {

// Selects the expected font and the kind of check: regola stands for a line, the other three for
// texts that differ in size and style.
enum class Ruolo { etichetta, titolo, corpo, regola };

// The title's x is computed from the surface's width; its own test looks at it.
constexpr double centrato = -1;

// In the surface's own unit. The values are whole numbers, which a double holds exactly, so the
// test can compare them with plain equality.
struct Posto {
    double x, y;
};

// Places in the order of the surfaces below; a rule's x is where it begins.
struct Voce {
    // Decides which of the surface's three sizes applies, or that the item is a rule and has no
    // font.
    Ruolo ruolo;
    // The fixed part of the text, before any cell. It is empty for rules and for the second line
    // of "Messaggio Dati Utente: ", which shows its cell alone.
    std::string testo;
    // Index of the cell printed after the fixed text, or -1 for headings, page labels, titles and
    // rules, which show none.
    int cella;
    // One place per surface, picked with the same index as the surfaces table: in the "CAP: " row
    // the first entry is the printer's {150, 62} and the last is {3300, 1410} for the whole
    // Quorvane1 picture.
    std::array<Posto, 5> posti;
};

// clang-format off
const Voce pagina1[] = {
    {Ruolo::etichetta, "Pag.1 di 2", -1, {{{170, 5}, {8500, 300}, {7000, 500}, {5000, 300}, {4100, 300}}}},
    {Ruolo::titolo, "- QUORVANE SMS - Report di programmazione -", -1, {{{centrato, 20}, {centrato, 1000}, {centrato, 1050}, {centrato, 600}, {centrato, 550}}}},
    {Ruolo::regola, "", -1, {{{10, 28}, {800, 1400}, {500, 1400}, {400, 800}, {250, 730}}}},
    {Ruolo::corpo, "Cognome e Nome: ", 0, {{{10, 38}, {800, 1800}, {500, 1700}, {400, 1000}, {250, 900}}}},
    {Ruolo::corpo, "Rag. Sociale: ", 1, {{{10, 46}, {800, 2150}, {500, 2030}, {400, 1200}, {250, 1070}}}},
    {Ruolo::corpo, "Indirizzo: ", 2, {{{10, 54}, {800, 2500}, {500, 2360}, {400, 1400}, {250, 1240}}}},
    {Ruolo::corpo, "Localit\xE0: ", 3, {{{10, 62}, {800, 2850}, {500, 2690}, {400, 1600}, {250, 1410}}}},
    {Ruolo::corpo, "CAP: ", 4, {{{150, 62}, {7000, 2850}, {5500, 2690}, {4200, 1600}, {3300, 1410}}}},
    {Ruolo::corpo, "Telefono: ", 5, {{{10, 70}, {800, 3200}, {500, 3020}, {400, 1800}, {250, 1580}}}},
    {Ruolo::corpo, "DATI DI PROGRAMMAZIONE", -1, {{{10, 85}, {800, 4000}, {500, 3700}, {400, 2200}, {250, 1800}}}},
    {Ruolo::regola, "", -1, {{{10, 90}, {800, 4300}, {500, 4000}, {400, 2400}, {250, 1920}}}},
    {Ruolo::corpo, "Codice periferica: ", 57, {{{10, 97}, {800, 4600}, {500, 4300}, {400, 2600}, {250, 2050}}}},
    {Ruolo::corpo, "Num. Centro Servizi: ", 56, {{{10, 105}, {800, 4950}, {500, 4600}, {400, 2800}, {250, 2200}}}},
    {Ruolo::corpo, "Messaggio Dati Utente: ", 6, {{{10, 113}, {800, 5300}, {500, 4900}, {400, 3000}, {250, 2350}}}},
    {Ruolo::corpo, "", 7, {{{10, 119}, {800, 5600}, {500, 5150}, {400, 3150}, {250, 2430}}}},
    {Ruolo::corpo, "INGRESSO 1 - Messaggio: ", 8, {{{10, 129}, {800, 6100}, {500, 5500}, {400, 3400}, {250, 2580}}}},
    {Ruolo::corpo, "Numero: ", 15, {{{10, 136}, {800, 6450}, {500, 5800}, {400, 3600}, {250, 2710}}}},
    {Ruolo::corpo, "Numero: ", 16, {{{10, 141}, {800, 6700}, {500, 6020}, {400, 3750}, {250, 2830}}}},
    {Ruolo::corpo, "Numero: ", 17, {{{10, 146}, {800, 6950}, {500, 6240}, {400, 3900}, {250, 2950}}}},
    {Ruolo::corpo, "Numero: ", 18, {{{10, 151}, {800, 7200}, {500, 6460}, {400, 4050}, {250, 3070}}}},
    {Ruolo::corpo, "Numero: ", 19, {{{10, 156}, {800, 7450}, {500, 6680}, {400, 4200}, {250, 3190}}}},
    {Ruolo::corpo, "INGRESSO 2 - Messaggio: ", 9, {{{10, 166}, {800, 8100}, {500, 7080}, {400, 4550}, {250, 3390}}}},
    {Ruolo::corpo, "Numero: ", 20, {{{10, 173}, {800, 8450}, {500, 7380}, {400, 4750}, {250, 3520}}}},
    {Ruolo::corpo, "Numero: ", 21, {{{10, 178}, {800, 8700}, {500, 7600}, {400, 4900}, {250, 3640}}}},
    {Ruolo::corpo, "Numero: ", 22, {{{10, 183}, {800, 8950}, {500, 7820}, {400, 5050}, {250, 3760}}}},
    {Ruolo::corpo, "Numero: ", 23, {{{10, 188}, {800, 9200}, {500, 8040}, {400, 5200}, {250, 3880}}}},
    {Ruolo::corpo, "Numero: ", 24, {{{10, 193}, {800, 9450}, {500, 8260}, {400, 5350}, {250, 4000}}}},
    {Ruolo::corpo, "INGRESSO 3 - Messaggio: ", 10, {{{10, 203}, {800, 10050}, {500, 8660}, {400, 5700}, {250, 4200}}}},
    {Ruolo::corpo, "Numero: ", 25, {{{10, 210}, {800, 10400}, {500, 8960}, {400, 5900}, {250, 4330}}}},
    {Ruolo::corpo, "Numero: ", 26, {{{10, 215}, {800, 10650}, {500, 9180}, {400, 6050}, {250, 4450}}}},
    {Ruolo::corpo, "Numero: ", 27, {{{10, 220}, {800, 10900}, {500, 9400}, {400, 6200}, {250, 4570}}}},
    {Ruolo::corpo, "Numero: ", 28, {{{10, 225}, {800, 11150}, {500, 9620}, {400, 6350}, {250, 4690}}}},
    {Ruolo::corpo, "Numero: ", 29, {{{10, 230}, {800, 11400}, {500, 9840}, {400, 6500}, {250, 4810}}}},
};

// Rows stand in drawing order, since the test pairs row i with operation i; a row moved here fails
// even with the right coordinates. Cells do not rise down the page: counting outputs from 0,
// output u takes 39 + 2u and 40 + 2u for activation, 47 + 2u and 48 + 2u for deactivation, so
// "USCITA 3" has 43, 44, 51 and 52. Picture places cannot be scaled from the printer's: a step of
// 7 there is 350 on the zoomed Quorvane2 picture below "INGRESSO 4" but 250 below "USCITA 1".
const Voce pagina2[] = {
    {Ruolo::etichetta, "Pag.2 di 2", -1, {{{170, 5}, {8500, 300}, {7000, 500}, {5000, 300}, {4100, 300}}}},
    {Ruolo::titolo, "- QUORVANE SMS - Report di programmazione -", -1, {{{centrato, 20}, {centrato, 1000}, {centrato, 1050}, {centrato, 600}, {centrato, 550}}}},
    {Ruolo::regola, "", -1, {{{10, 28}, {800, 1400}, {500, 1400}, {400, 800}, {250, 730}}}},
    {Ruolo::corpo, "INGRESSO 4 - Messaggio: ", 11, {{{10, 38}, {800, 1800}, {500, 1700}, {400, 1000}, {250, 900}}}},
    {Ruolo::corpo, "Numero: ", 30, {{{10, 45}, {800, 2150}, {500, 2000}, {400, 1200}, {250, 1020}}}},
    {Ruolo::corpo, "Numero: ", 31, {{{10, 50}, {800, 2400}, {500, 2220}, {400, 1350}, {250, 1150}}}},
    {Ruolo::corpo, "Numero: ", 32, {{{10, 55}, {800, 2650}, {500, 2440}, {400, 1500}, {250, 1270}}}},
    {Ruolo::corpo, "Numero: ", 33, {{{10, 60}, {800, 2900}, {500, 2660}, {400, 1650}, {250, 1390}}}},
    {Ruolo::corpo, "Numero: ", 34, {{{10, 65}, {800, 3150}, {500, 2880}, {400, 1800}, {250, 1510}}}},
    {Ruolo::corpo, "INGRESSO 5", -1, {{{10, 75}, {800, 3750}, {500, 3280}, {400, 2150}, {250, 1710}}}},
    {Ruolo::corpo, "Messaggio stato aperto: ", 12, {{{10, 82}, {800, 4100}, {500, 3580}, {400, 2350}, {250, 1830}}}},
    {Ruolo::corpo, "Messaggio stato chiuso: ", 13, {{{10, 89}, {800, 4350}, {500, 3880}, {400, 2500}, {250, 1960}}}},
    {Ruolo::corpo, "Numero: ", 37, {{{10, 96}, {800, 4700}, {500, 4180}, {400, 2700}, {250, 2080}}}},
    {Ruolo::corpo, "Numero: ", 38, {{{10, 101}, {800, 4950}, {500, 4400}, {400, 2850}, {250, 2200}}}},
    {Ruolo::corpo, "BATTERIA SCARICA - Messaggio: ", 14, {{{10, 111}, {800, 5550}, {500, 4800}, {400, 3150}, {250, 2400}}}},
    {Ruolo::corpo, "Numero: ", 35, {{{10, 118}, {800, 5900}, {500, 5100}, {400, 3350}, {250, 2530}}}},
    {Ruolo::corpo, "Numero: ", 36, {{{10, 123}, {800, 6150}, {500, 5320}, {400, 3500}, {250, 2650}}}},
    {Ruolo::corpo, "USCITA 1", -1, {{{10, 133}, {800, 6750}, {500, 5720}, {400, 3850}, {250, 2850}}}},
    {Ruolo::corpo, "Codice di attivazione: ", 39, {{{10, 140}, {800, 7000}, {500, 6000}, {400, 4000}, {250, 3000}}}},
    {Ruolo::corpo, "Risposta: ", 40, {{{110, 140}, {5500, 7000}, {4500, 6000}, {2800, 4000}, {2500, 3000}}}},
    {Ruolo::corpo, "Codice di disattivazione: ", 47, {{{10, 147}, {800, 7250}, {500, 6280}, {400, 4150}, {250, 3150}}}},
    {Ruolo::corpo, "Risposta: ", 48, {{{110, 147}, {5500, 7250}, {4500, 6280}, {2800, 4150}, {2500, 3150}}}},
    {Ruolo::corpo, "USCITA 2", -1, {{{10, 157}, {800, 7850}, {500, 6680}, {400, 4450}, {250, 3350}}}},
    {Ruolo::corpo, "Codice di attivazione: ", 41, {{{10, 164}, {800, 8100}, {500, 6960}, {400, 4600}, {250, 3500}}}},
    {Ruolo::corpo, "Risposta: ", 42, {{{110, 164}, {5500, 8100}, {4500, 6960}, {2800, 4600}, {2500, 3500}}}},
    {Ruolo::corpo, "Codice di disattivazione: ", 49, {{{10, 171}, {800, 8350}, {500, 7240}, {400, 4750}, {250, 3650}}}},
    {Ruolo::corpo, "Risposta: ", 50, {{{110, 171}, {5500, 8350}, {4500, 7240}, {2800, 4750}, {2500, 3650}}}},
    {Ruolo::corpo, "USCITA 3", -1, {{{10, 181}, {800, 8950}, {500, 7640}, {400, 5050}, {250, 3850}}}},
    {Ruolo::corpo, "Codice di attivazione: ", 43, {{{10, 188}, {800, 9200}, {500, 7920}, {400, 5200}, {250, 4000}}}},
    {Ruolo::corpo, "Risposta: ", 44, {{{110, 188}, {5500, 9200}, {4500, 7920}, {2800, 5200}, {2500, 4000}}}},
    {Ruolo::corpo, "Codice di disattivazione: ", 51, {{{10, 195}, {800, 9450}, {500, 8200}, {400, 5350}, {250, 4150}}}},
    {Ruolo::corpo, "Risposta: ", 52, {{{110, 195}, {5500, 9450}, {4500, 8200}, {2800, 5350}, {2500, 4150}}}},
    {Ruolo::corpo, "USCITA 4", -1, {{{10, 205}, {800, 10050}, {500, 8600}, {400, 5650}, {250, 4350}}}},
    {Ruolo::corpo, "Codice di attivazione: ", 45, {{{10, 212}, {800, 10300}, {500, 8880}, {400, 5800}, {250, 4500}}}},
    {Ruolo::corpo, "Risposta: ", 46, {{{110, 212}, {5500, 10300}, {4500, 8880}, {2800, 5800}, {2500, 4500}}}},
    {Ruolo::corpo, "Codice di disattivazione: ", 53, {{{10, 219}, {800, 10550}, {500, 9160}, {400, 5950}, {250, 4650}}}},
    {Ruolo::corpo, "Risposta: ", 54, {{{110, 219}, {5500, 10550}, {4500, 9160}, {2800, 5950}, {2500, 4650}}}},
    {Ruolo::corpo, "Codice Richiesta Stato: ", 55, {{{10, 229}, {800, 11150}, {500, 9560}, {400, 6300}, {250, 4850}}}},
};
// clang-format on

struct Superficie {
    // Used only in failure messages, to tell which of the five surfaces went wrong.
    const char* nome;
    // Bound by reference, so the layout must live as long as this table. The struct shares its
    // name with the one in DisegnoReportTest.cpp, and the unnamed namespace keeps the two types
    // apart.
    const Impaginazione& impaginazione;
    // Sizes for the roles etichetta, titolo and corpo, in the order of the enumerators.
    double etichetta, titolo, corpo; // points
    // The x where a rule ends. One value is enough per surface because both rules of page 1 and
    // the one of page 2 end at the same x.
    double fineRegola;
    // Line thickness expected of the rules: 2 on the printer and the zoomed pictures, 1 on the
    // whole ones.
    int spessore;
};

// The order is bound to the posti arrays, and the printer must stay first because the test drops
// the opening empty text at index 0 only. Swapping two rows would check one layout against
// another's places. The layout functions are called while this file's statics are initialised, so
// they must not depend on statics of other source files being ready.
const Superficie superfici[] = {
    {"printer", impaginazioneStampante(), 8, 14, 12, 190, 2},
    {"zoomed Quorvane2", impaginazioneZoom(Profilo::Quorvane2), 8, 12, 10, 9000, 2},
    {"zoomed Quorvane1", impaginazioneZoom(Profilo::Quorvane1), 6, 10, 9, 8000, 2},
    {"whole Quorvane2", impaginazioneIntera(Profilo::Quorvane2), 4, 7, 6, 5300, 1},
    {"whole Quorvane1", impaginazioneIntera(Profilo::Quorvane1), 3, 6, 5, 4500, 1},
};

} // namespace

// Draws each page on each surface, ten drawings in all, and walks the operations alongside the
// expected rows. An extra, missing or misplaced item therefore fails, as does one with the wrong
// cell or font.
TEST(PostiReport, EveryItemAtItsPlaceInItsFontOnEverySurface) {
    using Tipo = OperazioneRegistrata::Tipo;
    DatiStampa dati;
    // Each cell carries its own number, so a label followed by the wrong cell is noticed: "CAP: "
    // must come out as "CAP: #4#".
    for (std::size_t k = 0; k < dati.size(); ++k)
        dati[k] = "#" + std::to_string(k) + "#";

    // s picks both the surface here and its column in posti further down.
    for (std::size_t s = 0; s < std::size(superfici); ++s) {
        const Superficie& superficie = superfici[s];
        for (int pagina : {1, 2}) {
            // The same arbitrary width does for all surfaces, because only the title's x depends
            // on it and that is not checked here. A new recorder for each page keeps the indexes
            // starting at zero.
            SuperficieRegistrata r(5000);
            DisegnaPagina(r, superficie.impaginazione, pagina, dati);
            // Copied so that the printer's opening text can be taken out, which brings operation i
            // back in line with row i.
            std::vector<OperazioneRegistrata> ops = r.operazioni;
            // The printer's empty text that begins each page has its own test.
            if (s == 0 && !ops.empty() && ops.front().tipo == Tipo::testo &&
                ops.front().testo.empty())
                ops.erase(ops.begin());
            // The two tables have different lengths, 33 and 38 rows, so they are different array
            // types; the spans give both branches one type.
            const std::span<const Voce> voci =
                pagina == 1 ? std::span<const Voce>(pagina1) : std::span<const Voce>(pagina2);
            // Must be fatal, as the loop below indexes ops by the number of rows. A failure here
            // ends the whole test, so the surfaces and pages that follow are not looked at.
            ASSERT_EQ(ops.size(), voci.size()) << superficie.nome << ", page " << pagina;

            for (std::size_t i = 0; i < voci.size(); ++i) {
                // Adds surface, page and item to each failure in this round. Items count from 1,
                // so "printer, page 1, item 8" is the row at index 7, "CAP: ".
                SCOPED_TRACE(std::string(superficie.nome) + ", page " + std::to_string(pagina) +
                             ", item " + std::to_string(i + 1));
                const Voce& v = voci[i];
                const Posto& posto = v.posti[s];
                const OperazioneRegistrata& o = ops[i];
                // Checked before the split by role, so it holds for rules, titles and texts alike.
                EXPECT_EQ(o.y, posto.y);
                if (v.ruolo == Ruolo::regola) {
                    // Fatal, because the end point and thickness compared next mean something only
                    // for a line.
                    ASSERT_EQ(o.tipo, Tipo::linea);
                    EXPECT_EQ(o.x, posto.x);
                    EXPECT_EQ(o.x2, superficie.fineRegola);
                    // The same y at both ends: the rule is horizontal.
                    EXPECT_EQ(o.y2, posto.y);
                    EXPECT_EQ(o.spessore, superficie.spessore);
                    // A rule has no text or font, so the checks below do not apply to it.
                    continue;
                }
                ASSERT_EQ(o.tipo, Tipo::testo);
                // Testing for a negative cell first matters: -1 converted to std::size_t would be
                // a huge index. A heading is compared as it stands, "Numero: " with cell 15
                // becomes "Numero: #15#", and the row with empty text and cell 7 is just "#7#".
                EXPECT_EQ(o.testo, v.cella < 0 ? v.testo : v.testo + dati[std::size_t(v.cella)]);
                // The title's row holds a marker instead of an x, so only its height, text and
                // font are compared.
                if (posto.x != centrato) {
                    EXPECT_EQ(o.x, posto.x);
                }
                // On the whole Quorvane2 picture, for example, the page label must be 4 points,
                // the title 7 and everything else 6.
                EXPECT_EQ(o.punti, v.ruolo == Ruolo::etichetta ? superficie.etichetta
                                   : v.ruolo == Ruolo::titolo  ? superficie.titolo
                                                               : superficie.corpo);
                // Bold and italic go together and belong to the title alone, so a style left on
                // after it shows up at the next text.
                EXPECT_EQ(o.grassetto, v.ruolo == Ruolo::titolo);
                EXPECT_EQ(o.corsivo, v.ruolo == Ruolo::titolo);
            }
        }
    }
}

// The report snapshot: the cell map, the split of the user-data message, the number cells.
#include "report/DatiStampa.h"

#include <gtest/gtest.h>

namespace {

std::string ripeti(char c, std::size_t n) {
    return std::string(n, c);
}

// A text of n characters with blanks at the given 1-based positions.
std::string conBlank(std::size_t n, std::initializer_list<std::size_t> posizioni) {
    // The letters run a to z and start over, so a cut one place off changes both halves and shows
    // in the comparison. Each position must lie in 1..n: it is used as index p - 1 without a
    // check, and 0 would wrap round.
    std::string t;
    for (std::size_t i = 0; i < n; ++i)
        t += char('a' + i % 26);
    for (std::size_t p : posizioni)
        t[p - 1] = ' ';
    return t;
}

DatiProgrammazione conMessaggio(const std::string& messaggio) {
    DatiProgrammazione d;
    d.messaggioDatiUtente = messaggio;
    return d;
}

} // namespace

TEST(SpoolDati, CopiesEveryPartToItsCellAndNeverTheNotes) {
    DatiProgrammazione d;
    d.cognomeNome = "Rossi Mario";
    d.ragioneSociale = "Impianti Rossi";
    d.indirizzoUtente = "Via Roma 12";
    // One byte, 0xE0, which is à in Latin-1, and not the two bytes of UTF-8; cell 3 must hold the
    // same byte.
    d.localita = "Localit\xE0";
    d.cap = "10100";
    d.telefono = "011 123456";
    // A marker found in no other field, so the search at the end of the test would find it in
    // whatever cell it had leaked into.
    d.note = "NOTE RISERVATE";
    d.codicePeriferica = "0042";
    d.numeroCentroServizi = "+393359609600";
    d.messaggioDatiUtente = "Allarme";
    d.messaggioIngresso = {"ING1", "ING2", "ING3", "ING4"};
    d.messaggioAperto = "APERTO";
    d.messaggioChiuso = "CHIUSO";
    d.messaggioBatteria = "BATTERIA";
    // Code and answer alternate in the cells: activation u goes to 39 + 2u and 40 + 2u,
    // deactivation u to 47 + 2u and 48 + 2u. For u = 3 that gives 45 and 46, then 53 and 54. The
    // distinct texts make a swap visible.
    for (std::size_t u = 0; u < numeroUscite; ++u) {
        d.codiceAttivazione[u] = "A" + std::to_string(u + 1);
        d.messaggioAttivazione[u] = "RA" + std::to_string(u + 1);
        d.codiceDisattivazione[u] = "D" + std::to_string(u + 1);
        d.messaggioDisattivazione[u] = "RD" + std::to_string(u + 1);
    }
    d.codiceInterrogazione = "STATO";
    for (std::size_t k = 0; k < d.numeri.size(); ++k)
        d.numeri[k] = {std::to_string(100 + k), TipoNumero::SMS};

    const DatiStampa s = SpoolDati(d, 45);

    // Cell 7, the second line of the user-data message, is empty because "Allarme" fits in 45
    // characters. Cells 15 to 38 are left out here, as the loop over the numbers checks them.
    const std::vector<std::pair<int, std::string>> attese = {
        {0, "Rossi Mario"},    {1, "Impianti Rossi"},
        {2, "Via Roma 12"},    {3, "Localit\xE0"},
        {4, "10100"},          {5, "011 123456"},
        {6, "Allarme"},        {7, ""},
        {8, "ING1"},           {11, "ING4"},
        {12, "APERTO"},        {13, "CHIUSO"},
        {14, "BATTERIA"},      {39, "A1"},
        {40, "RA1"},           {41, "A2"},
        {46, "RA4"},           {47, "D1"},
        {48, "RD1"},           {53, "D4"},
        {54, "RD4"},           {55, "STATO"},
        {56, "+393359609600"}, {57, "0042"},
    };
    for (const auto& [cella, testo] : attese)
        EXPECT_EQ(s[std::size_t(cella)], testo) << "cell " << cella;
    // Number k goes to cell 15 + k.
    for (std::size_t k = 0; k < d.numeri.size(); ++k)
        EXPECT_EQ(s[15 + k], std::to_string(100 + k) + ripeti(' ', 10) + " (SMS)")
            << "number " << k;
    for (const std::string& cella : s)
        EXPECT_EQ(cella.find("NOTE"), std::string::npos);
}

TEST(SpoolDati, KeepsBlanksAndCaseAsTheBoxesHoldThem) {
    // Blanks before and after a text are part of it, and small letters stay small: a trim or a
    // change of case anywhere on the way to the cells breaks one of these three.
    DatiProgrammazione d;
    d.cognomeNome = "  rossi  ";
    d.codiceAttivazione[0] = "on1  ";
    d.messaggioDatiUtente = "ciao   ";
    const DatiStampa s = SpoolDati(d, 45);
    EXPECT_EQ(s[0], "  rossi  ");
    EXPECT_EQ(s[39], "on1  ");
    EXPECT_EQ(s[6], "ciao   ");
}

TEST(SpoolDati, NewConfigurationGivesEmptyCellsAndBlankNumbers) {
    DatiProgrammazione d;
    d.numeroCentroServizi = "+393359609600";
    const DatiStampa s = SpoolDati(d, 45);
    for (std::size_t c = 0; c < s.size(); ++c) {
        // The 24 number cells are never empty strings: without a number they still hold 13 blanks,
        // and no type after them.
        if (c >= 15 && c <= 38)
            EXPECT_EQ(s[c], ripeti(' ', 13)) << "cell " << c;
        else if (c == 56)
            EXPECT_EQ(s[c], "+393359609600");
        else
            EXPECT_EQ(s[c], "") << "cell " << c;
    }
}

// One row of the split table: the width, the message and what cells 6 and 7 must hold. nome
// becomes the end of the test's name, where GoogleTest takes letters, digits and underscores but
// no blanks.
struct CasoDivisione {
    const char* nome;
    int divisione;
    std::string messaggio;
    std::string prima;
    std::string seconda;
};

class DivisioneMessaggio : public testing::TestWithParam<CasoDivisione> {};

TEST_P(DivisioneMessaggio, SplitsAtTheRightmostBlankWithinTheWidth) {
    const CasoDivisione& c = GetParam();
    const DatiStampa s = SpoolDati(conMessaggio(c.messaggio), c.divisione);
    EXPECT_EQ(s[6], c.prima);
    EXPECT_EQ(s[7], c.seconda);
    // The two cells joined give the message back: the blank at the split stays at the end of the
    // first, and nothing is dropped or added.
    EXPECT_EQ(s[6] + s[7], c.messaggio);
}

const std::string m45 = conBlank(45, {});
// One character too many and no blank: the cut falls at 45 and cell 7 gets the single letter "t".
const std::string m46 = conBlank(46, {});
// The blank is the last character within the width, so it closes a full first line of 45 and
// leaves 15 for the second.
const std::string bianco45 = conBlank(60, {45});
// Of the blanks at 10, 30 and 50, the last is past 45, so 30 is the rightmost that counts: two
// lines of 30.
const std::string tre = conBlank(60, {10, 30, 50});
// Any blank within the width wins over a cut at 45, even one that leaves a first line of one
// character. The other 79 stay together, since the second line is not split again.
const std::string soloPrimo = conBlank(80, {1});
// The blank at 46 is one past the width and does not count, so the second line begins with it.
const std::string dopo45 = conBlank(60, {46, 50});
const std::string senza80 = conBlank(80, {});
// The blank at 20 must have no effect: a message that fits the width is not split at all.
const std::string m50 = conBlank(50, {20});
const std::string m51 = conBlank(51, {});
// With a width of 50 the blank at 51 is out of reach and the one at 40 decides, leaving 11
// characters for the second line.
const std::string m51b = conBlank(51, {40, 51});

INSTANTIATE_TEST_SUITE_P(
    Casi, DivisioneMessaggio,
    testing::Values(
        CasoDivisione{"Empty", 45, "", "", ""},
        CasoDivisione{"Of45StaysOnOneLine", 45, m45, m45, ""},
        CasoDivisione{"Of46WithoutBlankCutsAt45", 45, m46, m46.substr(0, 45), m46.substr(45)},
        CasoDivisione{"BlankAt45EndsTheFirstLine", 45, bianco45, bianco45.substr(0, 45),
                      bianco45.substr(45)},
        CasoDivisione{"BlanksAt10_30_50SplitAfter30", 45, tre, tre.substr(0, 30), tre.substr(30)},
        CasoDivisione{"OnlyBlankAt1LeavesA79CharacterSecondLine", 45, soloPrimo, " ",
                      soloPrimo.substr(1)},
        CasoDivisione{"FirstBlankAfter45CutsAt45", 45, dopo45, dopo45.substr(0, 45),
                      dopo45.substr(45)},
        CasoDivisione{"NoBlankIn80", 45, senza80, senza80.substr(0, 45), senza80.substr(45)},
        CasoDivisione{"TrailingBlanksStay", 45, m45 + "   ", m45, "   "},
        CasoDivisione{"Quorvane1Of50StaysOnOneLine", 50, m50, m50, ""},
        CasoDivisione{"Quorvane1Of51WithoutBlankCutsAt50", 50, m51, m51.substr(0, 50),
                      m51.substr(50)},
        CasoDivisione{"Quorvane1Of51SplitsAtItsBlankWithin50", 50, m51b, m51b.substr(0, 40),
                      m51b.substr(40)}),
    [](const testing::TestParamInfo<CasoDivisione>& i) { return std::string(i.param.nome); });

TEST(SpoolDati, SplitWidthOfEachBuild) {
    // The split tests pass their width by hand; this is the one place here that ties the widths 45
    // and 50 to the builds.
    EXPECT_EQ(larghezzaDivisione(Profilo::Quorvane2), 45);
    EXPECT_EQ(larghezzaDivisione(Profilo::Quorvane1), 50);
}

struct CasoNumero {
    const char* nome;
    NumeroTelefono numero;
    std::string atteso;
};

class CellaNumero : public testing::TestWithParam<CasoNumero> {};

TEST_P(CellaNumero, FillsTo13AndAppendsTheType) {
    DatiProgrammazione d;
    // Number 7 is read back from cell 15 + 7 = 22.
    d.numeri[7] = GetParam().numero;
    EXPECT_EQ(SpoolDati(d, 45)[22], GetParam().atteso);
}

// A number is filled with blanks to 13 characters and its type follows after one more blank: "112"
// gets 10 of them, then " (OPT)". A number of 13 digits gets no filling. A number that is empty or
// all blanks drops the type, whatever type is stored with it.
INSTANTIATE_TEST_SUITE_P(
    Casi, CellaNumero,
    testing::Values(
        CasoNumero{"TenDigitFax",
                   {"0612345678", TipoNumero::FAX},
                   "0612345678" + ripeti(' ', 3) + " (FAX)"},
        CasoNumero{"ThirteenDigitSms", {"3331234567890", TipoNumero::SMS}, "3331234567890 (SMS)"},
        CasoNumero{"Opt", {"112", TipoNumero::OPT}, "112" + ripeti(' ', 10) + " (OPT)"},
        CasoNumero{"Centro", {"4123", TipoNumero::CENTRO}, "4123" + ripeti(' ', 9) + " (CENTRO)"},
        CasoNumero{"EmptySmsHasNoSuffix", {"", TipoNumero::SMS}, ripeti(' ', 13)},
        CasoNumero{"EmptyCentroHasNoSuffix", {"", TipoNumero::CENTRO}, ripeti(' ', 13)},
        CasoNumero{"AllBlanksHasNoSuffix", {"   ", TipoNumero::FAX}, ripeti(' ', 13)}),
    [](const testing::TestParamInfo<CasoNumero>& i) { return std::string(i.param.nome); });

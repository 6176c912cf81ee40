// Start-up on a table of initialisation files: the fatal cases, the counting rules, bad input.
#include "record/Avvio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace std::string_literals;

namespace {

using Centri = std::vector<std::string>;

// The numbers stand in quotes here, while the tests expect them without: the reader takes the
// quotes off.
const std::string centriBuoni = "[Centro Servizi]\r\n\"+393359609600\"\r\n\"+393492000200\"\r\n";

// Two digits for r from 1 to 9 and three from 10 up to 99, so a table built from these values
// meets both the padded and the exactly filled address field.
std::string Indirizzo(int r) {
    return std::to_string(10 * r);
}
// Adding r % 90 to 10 keeps the result between 10 and 99, so it fills its two-character field
// exactly: 17 for r = 7, 61 for r = 51.
std::string NumeroByte(int r) {
    return std::to_string(10 + r % 90);
}

// Both ends are included. A start above 1 lets a test write some pairs by hand and resume after
// them: Coppie(6), one line of its own and Coppie(51, 8) still make 51 pairs.
std::string Coppie(int fino, int da = 1) {
    std::string testo;
    for (int r = da; r <= fino; ++r)
        testo += Indirizzo(r) + "," + NumeroByte(r) + "\r\n";
    return testo;
}

// The title line before the header is text that the reader must skip. Passing dopo replaces the
// service centres, so a file can end early or go on differently: File(50, "510\r\n") ends on a
// 51st address with no byte count.
std::string File(int coppie, const std::string& dopo = centriBuoni) {
    return "Quorvane SMS - file di prova\r\n[Indirizzi]\r\n" + Coppie(coppie) + dopo;
}

struct Caso {
    const char* nome;
    // No value stands for a file that could not be opened, which is a different outcome from an
    // empty text.
    std::optional<std::string> contenuto;
    EsitoAvvio esito;
    int numeroRecord;
    std::optional<Centri> centri = Centri{}; // not checked when absent
};

void Verifica(const Caso& c) {
    const RisultatoAvvio avvio = LeggiFileInizializzazione(c.contenuto);
    EXPECT_EQ(avvio.esito, c.esito) << c.nome;
    EXPECT_EQ(avvio.riuscito(), c.esito == EsitoAvvio::Riuscito) << c.nome;
    EXPECT_EQ(avvio.numeroRecord, c.numeroRecord) << c.nome;
    // Records are numbered from 1 and entry 0 is only a placeholder, so the table has one entry
    // more than the count, after a failed start too: 1 entry for 0 records, 31 for 30.
    EXPECT_EQ(avvio.tabellaIndirizzi.size(), static_cast<std::size_t>(avvio.numeroRecord) + 1)
        << c.nome;
    // The centres are compared only after a successful start, so the default empty list in a
    // failing row checks nothing.
    if (c.esito == EsitoAvvio::Riuscito && c.centri) {
        EXPECT_EQ(avvio.centriServizi, *c.centri) << c.nome;
    }
}

} // namespace

TEST(Avvio, InitialisationFiles) {
    const Centri buoni = {"+393359609600", "+393492000200"};
    // Turning each line feed into a comma gives the same fields in the same order on a single
    // line. The carriage returns have to go too, or each would be left standing before a comma, at
    // the end of a field.
    std::string unaRiga = File(51);
    std::replace(unaRiga.begin(), unaRiga.end(), '\n', ',');
    std::erase(unaRiga, '\r');
    // The seventh pair, normally 70,17, is replaced by one too wide for its fields. It still
    // counts as one pair: 6 + 1 + 44 = 51.
    const std::string quattroCifre =
        "[Indirizzi]\r\n" + Coppie(6) + "1234,170\r\n" + Coppie(51, 8) + centriBuoni;
    // A record counts as soon as its address is read. After 50 pairs any further field becomes the
    // 51st address, even the service-centre header, which is then no longer there to be found:
    // hence SenzaCentroServizi with 51 records and not IndirizziIncompleti. Fields after the 51st
    // pair are skipped until that header appears.
    for (const Caso& c : {
             Caso{"good file", File(51), EsitoAvvio::Riuscito, 51, buoni},
             Caso{"file not opened", std::nullopt, EsitoAvvio::FileNonAperto, 0},
             Caso{"empty file", "", EsitoAvvio::SenzaIndirizzi, 0},
             Caso{"header in lower case", "[indirizzi]\r\n" + Coppie(51) + centriBuoni,
                  EsitoAvvio::SenzaIndirizzi, 0},
             Caso{"character added inside the header",
                  "[Indirizzi ]\r\n" + Coppie(51) + centriBuoni, EsitoAvvio::SenzaIndirizzi, 0},
             Caso{"text and sections before the header",
                  "Commento, con virgola\r\n[Altro]\r\nchiave=1\r\n\r\n" + File(51),
                  EsitoAvvio::Riuscito, 51, buoni},
             Caso{"fields spread over one line", unaRiga, EsitoAvvio::Riuscito, 51, buoni},
             Caso{"header alone", "[Indirizzi]\r\n", EsitoAvvio::IndirizziIncompleti, 0},
             Caso{"ends after 30 pairs", File(30, ""), EsitoAvvio::IndirizziIncompleti, 30},
             Caso{"ends after the 51st address", File(50, "510\r\n"),
                  EsitoAvvio::SenzaCentroServizi, 51},
             Caso{"50 pairs then the service centres", File(50), EsitoAvvio::SenzaCentroServizi,
                  51},
             Caso{"50 pairs then one service centre", File(50, "[Centro Servizi]\r\n\"+39\"\r\n"),
                  EsitoAvvio::SenzaCentroServizi, 51},
             Caso{"52 pairs", File(51, "999,99\r\n" + centriBuoni), EsitoAvvio::Riuscito, 51,
                  buoni},
             Caso{"other fields between the sections", File(51, "[Altro]\r\nx,y\r\n" + centriBuoni),
                  EsitoAvvio::Riuscito, 51, buoni},
             Caso{"service-centre header in lower case",
                  File(51, "[centro servizi]\r\n\"+393359609600\"\r\n"),
                  EsitoAvvio::SenzaCentroServizi, 51},
             Caso{"no service-centre header", File(51, ""), EsitoAvvio::SenzaCentroServizi, 51},
             Caso{"service-centre header as the last field", File(51, "[Centro Servizi]"),
                  EsitoAvvio::NessunCentroServizi, 51},
             Caso{"only empty lines after the header", File(51, "[Centro Servizi]\r\n\r\n  \r\n"),
                  EsitoAvvio::NessunCentroServizi, 51},
             Caso{"same number twice",
                  File(51, "[Centro Servizi]\r\n\"+393359609600\"\r\n\"+393359609600\"\r\n"),
                  EsitoAvvio::Riuscito, 51, Centri{"+393359609600", "+393359609600"}},
             Caso{"empty lines after the last number", File(51, centriBuoni + "\r\n \r\n\r\n"),
                  EsitoAvvio::Riuscito, 51, buoni},
             Caso{"unquoted number", File(51, "[Centro Servizi]\r\n+393205858500\r\n"),
                  EsitoAvvio::Riuscito, 51, Centri{"+393205858500"}},
             Caso{"four-digit address, three-digit count", quattroCifre, EsitoAvvio::Riuscito, 51,
                  buoni},
         })
        Verifica(c);
}

TEST(Avvio, AddressTableHoldsFixedWidthFieldsByPosition) {
    const RisultatoAvvio buono = LeggiFileInizializzazione(File(51));
    // The loop below indexes up to 51 without a bounds check, so a wrong size must stop the test
    // here.
    ASSERT_EQ(buono.tabellaIndirizzi.size(), 52u);
    for (int r = 1; r <= 51; ++r) {
        EXPECT_EQ(buono.tabellaIndirizzi[r].indirizzo,
                  RecordIndirizzo::aLarghezza(Indirizzo(r), 3));
        EXPECT_EQ(buono.tabellaIndirizzi[r].numeroByte, NumeroByte(r));
    }
    // The loop builds its expected addresses with aLarghezza itself; this literal checks the
    // padding independently of it.
    EXPECT_EQ(buono.tabellaIndirizzi[1].indirizzo, "10 ");

    // The hand-written lines take places 7 and 8, and Coppie resumes at 9, so there are still 51
    // pairs. Values that are too long lose their right end and short ones get spaces on the right,
    // with no error in either case.
    const RisultatoAvvio tagliato = LeggiFileInizializzazione(
        "[Indirizzi]\r\n" + Coppie(6) + "1234,170\r\n5,7\r\n" + Coppie(51, 9) + centriBuoni);
    ASSERT_TRUE(tagliato.riuscito());
    EXPECT_EQ(tagliato.tabellaIndirizzi[7].indirizzo, "123");
    EXPECT_EQ(tagliato.tabellaIndirizzi[7].numeroByte, "17");
    EXPECT_EQ(tagliato.tabellaIndirizzi[8].indirizzo, "5  ");
    EXPECT_EQ(tagliato.tabellaIndirizzi[8].numeroByte, "7 ");

    // The header is taken as the 51st address and the first number as its byte count.
    const RisultatoAvvio cinquanta = LeggiFileInizializzazione(File(50));
    ASSERT_EQ(cinquanta.tabellaIndirizzi.size(), 52u);
    // The quotes are removed before the field is cut to two characters, so the byte count begins
    // with the plus sign.
    EXPECT_EQ(cinquanta.tabellaIndirizzi[51].indirizzo, "[Ce");
    EXPECT_EQ(cinquanta.tabellaIndirizzi[51].numeroByte, "+3");

    const RisultatoAvvio senzaConteggio = LeggiFileInizializzazione(File(50, "510\r\n"));
    ASSERT_EQ(senzaConteggio.tabellaIndirizzi.size(), 52u);
    EXPECT_EQ(senzaConteggio.tabellaIndirizzi[51].indirizzo, "510");
    // A byte count that never came is held as two spaces, so the field keeps its width.
    EXPECT_EQ(senzaConteggio.tabellaIndirizzi[51].numeroByte, "  ");
}

TEST(Avvio, BadInputEndsCleanly) {
    // The fixed seed makes the bytes the same on every run, so the expected outcomes cannot vary
    // from one run to the next.
    std::mt19937 generatore(1276);
    std::string binario(1 << 16, '\0');
    for (char& c : binario)
        c = static_cast<char>(generatore() & 0xFF);
    const std::string enorme(8 << 20, 'x');

    // An open quote takes in commas and line ends up to the next quote or the end of the text. In
    // the comment it swallows the [Indirizzi] header; in the tenth address it swallows the later
    // pairs, leaving 10 records; in the last number it only adds the line end to the number.
    // Literals holding NUL bytes need the s suffix, since a plain one would end at the first NUL.
    for (const Caso& c : {
             Caso{"binary", binario, EsitoAvvio::SenzaIndirizzi, 0},
             Caso{"binary after the addresses", File(51, "[Centro Servizi]\r\n" + binario),
                  EsitoAvvio::Riuscito, 51, std::nullopt},
             Caso{"NUL bytes in the comment", "\0\0commento\0\r\n"s + File(51),
                  EsitoAvvio::Riuscito, 51, Centri{"+393359609600", "+393492000200"}},
             Caso{"NUL byte inside the header", "[Indi\0rizzi]\r\n"s + Coppie(51) + centriBuoni,
                  EsitoAvvio::SenzaIndirizzi, 0},
             Caso{"NUL byte inside a number", File(51, "[Centro Servizi]\r\n\"+39\0\"\r\n"s),
                  EsitoAvvio::Riuscito, 51, Centri{"+39\0"s}},
             Caso{"one enormous line first", enorme + "\r\n" + File(51), EsitoAvvio::Riuscito, 51,
                  Centri{"+393359609600", "+393492000200"}},
             Caso{"one enormous line of commas", std::string(1 << 20, ','),
                  EsitoAvvio::SenzaIndirizzi, 0},
             Caso{"unbalanced quote in the comment", "\"commento\r\n" + File(51),
                  EsitoAvvio::SenzaIndirizzi, 0},
             Caso{"unbalanced quote in an address", File(9, "\"100,19\r\n") + Coppie(51, 11),
                  EsitoAvvio::IndirizziIncompleti, 10},
             Caso{"unbalanced quote in the last number",
                  File(51, "[Centro Servizi]\r\n\"+393359609600\r\n"), EsitoAvvio::Riuscito, 51,
                  Centri{"+393359609600\r\n"}},
         })
        Verifica(c);
}

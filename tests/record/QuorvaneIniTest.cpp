// The initialisation file the program ships: a good start whose records hold every field.
#include "record/Avvio.h"
#include "record/DatiProgrammazione.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

std::optional<std::string> Leggi(const char* percorso) {
    // Binary mode keeps each CR as stored; where text mode translates line ends, the CR LF test
    // would see bare LFs.
    std::ifstream file(percorso, std::ios::binary);
    // An unopened file gives nullopt, which the callers can tell from an empty one.
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

} // namespace

TEST(QuorvaneIni, ShippedFileGivesAGoodStartWithRoomForEveryField) {
    const std::optional<std::string> contenuto = Leggi(QUORVANE_INI_INSTALLATO);
    ASSERT_TRUE(contenuto) << QUORVANE_INI_INSTALLATO;
    const RisultatoAvvio avvio = LeggiFileInizializzazione(contenuto);
    ASSERT_TRUE(avvio.riuscito());
    // Stops here on any other count, as the loop below indexes records 1 to 51.
    ASSERT_EQ(avvio.numeroRecord, 51);

    // What each record carries: its text, or for 26 to 49 a number and its type byte, or for 50
    // the service-centre number without its "+".
    std::vector<int> serve(52, 0);
    serve[1] = Larghezza::messaggioDatiUtente;
    for (int r = 2; r <= 16; ++r)
        serve[r] = Larghezza::messaggio;
    for (int r = 17; r <= 25; ++r)
        serve[r] = Larghezza::codice;
    for (int r = 26; r <= 49; ++r)
        serve[r] = Larghezza::numero + 1;
    // At most 15 characters with the "+", so 14 are stored; the loop over the service centres
    // holds the numbers to the same limit.
    serve[50] = 15 - 1;
    serve[51] = Larghezza::codicePeriferica;

    // Exact sizes as shipped, indexed by record number with entry 0 unused. They may exceed the
    // need: record 50 has 16 bytes for 14. The comparison with serve also catches a width constant
    // that outgrows the file.
    const std::vector<int> attesi = {0,  80, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16,
                                     16, 16, 16, 16, 6,  6,  6,  6,  6,  6,  6,  6,  6,
                                     17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17,
                                     17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 16, 4};
    // Records must follow one another from address 0 without gap or overlap: record 1 takes 80
    // bytes, so record 2 starts at 80 and record 3 at 96. After record 51 the sum is 802.
    int prossimo = 0;
    for (int r = 1; r <= 51; ++r) {
        const RecordIndirizzo& voce = avvio.tabellaIndirizzi[r];
        EXPECT_EQ(voce.valoreNumeroByte(), attesi[r]) << "record " << r;
        EXPECT_GE(voce.valoreNumeroByte(), serve[r]) << "record " << r;
        EXPECT_EQ(voce.valoreIndirizzo(), prossimo) << "record " << r;
        // A blank address would read as 0 and pass as record 1's.
        EXPECT_NE(voce.indirizzo[0], ' ') << "record " << r;
        prossimo = voce.valoreIndirizzo() + voce.valoreNumeroByte();
    }
    EXPECT_LE(prossimo, 1000);

    ASSERT_GE(avvio.centriServizi.size(), 1u);
    for (const std::string& numero : avvio.centriServizi) {
        EXPECT_LE(numero.size(), 15u) << numero;
        EXPECT_GE(numero.size(), 2u) << numero;
        EXPECT_EQ(numero[0], '+') << numero;
        EXPECT_EQ(numero.find_first_not_of("0123456789", 1), std::string::npos) << numero;
    }
}

TEST(QuorvaneIni, ShippedFileHasCrLfLineEnds) {
    const std::optional<std::string> contenuto = Leggi(QUORVANE_INI_INSTALLATO);
    ASSERT_TRUE(contenuto);
    ASSERT_FALSE(contenuto->empty());
    EXPECT_EQ(contenuto->substr(contenuto->size() - 2), "\r\n");
    // Checked both ways, so neither an LF without its CR nor a CR without its LF gets by.
    for (std::size_t i = 0; i < contenuto->size(); ++i) {
        if ((*contenuto)[i] == '\n') {
            EXPECT_TRUE(i > 0 && (*contenuto)[i - 1] == '\r') << "LF alone at " << i;
        }
        if ((*contenuto)[i] == '\r') {
            EXPECT_TRUE(i + 1 < contenuto->size() && (*contenuto)[i + 1] == '\n')
                << "CR alone at " << i;
        }
    }
}

// Programming-file codec: golden bytes, slot positions, short and long files, texts kept as typed.
#include "record/FileProgrammazione.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// The cast gives the same char value as a byte taken from the file, whether char is signed or not,
// so the two compare equal.
const char riemp = static_cast<char>(0x80);

// Where each text of the configuration stands in the file, written out independently of the codec.
struct Campo {
    // Counted from 0, unlike the start position that RecuperaStringa takes, which counts from 1.
    std::size_t offset;
    std::size_t larghezza;
    // Points into the object given to Campi, so a list of fields is usable only while that object
    // lives, and writing through it changes that object.
    std::string* testo;
};

// Together with the 24 type digits at 970 to 993, which are not texts and so are missing here,
// these slots cover bytes 0 to 1275 without a gap or an overlap. The list is not in file order.
std::vector<Campo> Campi(DatiProgrammazione& d) {
    std::vector<Campo> c = {{0, 40, &d.cognomeNome},
                            {40, 30, &d.ragioneSociale},
                            {70, 40, &d.indirizzoUtente},
                            {110, 20, &d.localita},
                            {130, 5, &d.cap},
                            {135, 20, &d.telefono},
                            {155, 300, &d.note},
                            {455, 15, &d.numeroCentroServizi},
                            {470, 4, &d.codicePeriferica},
                            {538, 16, &d.messaggioAperto},
                            {554, 16, &d.messaggioChiuso},
                            {570, 16, &d.messaggioBatteria},
                            {1170, 6, &d.codiceInterrogazione},
                            {1176, 100, &d.messaggioDatiUtente}};
    for (std::size_t i = 0; i < 4; ++i)
        c.push_back({474 + 16 * i, 16, &d.messaggioIngresso[i]});
    // The last number starts at 586 + 16 * 23 = 954 and ends just before the type digits at 970.
    for (std::size_t k = 0; k < 24; ++k)
        c.push_back({586 + 16 * k, 16, &d.numeri[k].numero});
    // The slots are grouped by kind, not by index: the four activation codes fill 994 to 1017, and
    // only then come the four deactivation codes.
    for (std::size_t u = 0; u < 4; ++u) {
        c.push_back({994 + 6 * u, 6, &d.codiceAttivazione[u]});
        c.push_back({1018 + 6 * u, 6, &d.codiceDisattivazione[u]});
        c.push_back({1042 + 16 * u, 16, &d.messaggioAttivazione[u]});
        c.push_back({1106 + 16 * u, 16, &d.messaggioDisattivazione[u]});
    }
    return c;
}

// Every text filled with larghezza + extra bytes, running through 0x01 to 0xFF without the fill
// byte so that no two neighbouring fields look alike; types cycle through all four.
DatiProgrammazione Pieno(std::size_t extra = 0) {
    DatiProgrammazione d;
    unsigned char byte = 1;
    for (const Campo& c : Campi(d)) {
        for (std::size_t i = 0; i < c.larghezza + extra; ++i) {
            c.testo->push_back(static_cast<char>(byte));
            // The steps from 0x7F to 0x81 and from 0xFF to 1 leave out the fill byte and NUL, so
            // the pattern repeats after 254 bytes.
            byte = byte == 0xFF ? 1 : byte == 0x7F ? 0x81 : byte + 1;
        }
    }
    for (std::size_t k = 0; k < 24; ++k)
        d.numeri[k].tipo = static_cast<TipoNumero>(k % 4);
    return d;
}

// The type is a parameter because an empty file reads back as CENTRO throughout, while a default
// configuration has SMS.
DatiProgrammazione Vuoto(TipoNumero tipo) {
    DatiProgrammazione d;
    for (auto& n : d.numeri)
        n.tipo = tipo;
    return d;
}

// What the reader makes of pieno's file cut after fine bytes: the slots past the end are empty,
// a slot cut short keeps what is left of it, and the types past the end are CENTRO.
DatiProgrammazione TroncatoA(const DatiProgrammazione& pieno, std::size_t fine) {
    DatiProgrammazione d = pieno;
    // With fine = 1003, the code at 1000 keeps 3 of its 6 bytes and the one at 1006 becomes empty.
    // The resize only ever shortens if pieno has its texts at full width.
    for (const Campo& c : Campi(d))
        c.testo->resize(c.offset >= fine ? 0 : std::min(c.larghezza, fine - c.offset));
    // The digit of number k is byte 970 + k, so a file of 980 bytes still holds the types of
    // numbers 0 to 9.
    for (std::size_t k = 0; k < 24; ++k)
        if (970 + k >= fine) d.numeri[k].tipo = TipoNumero::CENTRO;
    return d;
}

} // namespace

TEST(FileProgrammazione, PaddingAndSlotHelpers) {
    EXPECT_EQ(ConvertiStringa("abc", 5), std::string("abc") + riemp + riemp);
    EXPECT_EQ(ConvertiStringa("", 2), std::string(2, riemp));
    // The helper pads but does not cut, so keeping an overlong text within its slot is left to the
    // writer.
    EXPECT_EQ(ConvertiStringa("abcdef", 3), "abcdef");
    EXPECT_EQ(ConvertiStringa("abc", 3), "abc");

    struct Caso {
        std::string str;
        int inizio, lunghezza;
        std::string atteso;
    };
    const std::string conRiemp = std::string("ab") + riemp + "cd";
    // Positions count from 1. Reading stops at the first fill byte, so a start on one gives an
    // empty text, as does a start at 0 or past the end.
    for (const Caso& c :
         {Caso{conRiemp, 1, 5, "ab"}, Caso{conRiemp, 3, 3, ""}, Caso{conRiemp, 4, 2, "cd"},
          Caso{" a b ", 1, 5, " a b "}, Caso{"abc", 2, 5, "bc"}, Caso{"abc", 3, 1, "c"},
          Caso{"abc", 4, 1, ""}, Caso{"abc", 9, 2, ""}, Caso{"abc", 0, 2, ""}, Caso{"", 1, 1, ""}})
        EXPECT_EQ(RecuperaStringa(c.str, c.inizio, c.lunghezza), c.atteso)
            << c.str << " from " << c.inizio << " for " << c.lunghezza;
}

TEST(FileProgrammazione, DefaultsWrittenOut) {
    DatiProgrammazione d;
    d.numeroCentroServizi = "+393359609600";
    std::string atteso(1276, riemp);
    // The number has 13 characters in a slot of 15, so two fill bytes remain after it.
    atteso.replace(455, 13, "+393359609600");
    atteso.replace(970, 24, std::string(24, '0'));
    EXPECT_EQ(ScriviProgrammazione(d), atteso);
    EXPECT_EQ(lunghezzaFileProgrammazione, 1276u);
}

TEST(FileProgrammazione, EveryFieldAtFullWidthStandsInItsSlotAndReadsBack) {
    DatiProgrammazione d = Pieno();
    const std::string file = ScriviProgrammazione(d);
    ASSERT_EQ(file.size(), 1276u);
    // With every slot full and no fill byte in the texts, one found here would mean a gap between
    // slots or a text written short.
    EXPECT_EQ(file.find(riemp), std::string::npos);
    for (const Campo& c : Campi(d))
        EXPECT_EQ(file.substr(c.offset, c.larghezza), *c.testo) << "offset " << c.offset;
    for (std::size_t k = 0; k < 24; ++k)
        EXPECT_EQ(file[970 + k], static_cast<char>('0' + k % 4)) << "type of number " << k;
    EXPECT_EQ(LeggiProgrammazione(file), d);
}

TEST(FileProgrammazione, OverlongTextsAreCutToTheirSlots) {
    DatiProgrammazione lungo = Pieno(5);
    lungo.numeroCentroServizi = "+39335960960012345"; // an over-long list item
    const std::string file = ScriviProgrammazione(lungo);
    ASSERT_EQ(file.size(), 1276u);
    // Reading one byte past the 15 of the slot shows that the next slot still begins with its own
    // text and the cut digits did not run into it.
    EXPECT_EQ(file.substr(455, 16), "+39335960960012" + lungo.codicePeriferica.substr(0, 1));

    DatiProgrammazione atteso = lungo;
    for (const Campo& c : Campi(atteso))
        c.testo->resize(c.larghezza);
    EXPECT_EQ(LeggiProgrammazione(file), atteso);
}

TEST(FileProgrammazione, ShortAndLongFiles) {
    const DatiProgrammazione pieno = Pieno();
    const std::string file = ScriviProgrammazione(pieno);
    struct Caso {
        std::string contenuto;
        DatiProgrammazione atteso;
    };
    // The cuts fall among the type digits (980), exactly between two codes (1000) and inside a
    // code (1003). Bytes after 1276 are ignored.
    for (const Caso& c :
         {Caso{"", Vuoto(TipoNumero::CENTRO)}, Caso{file.substr(0, 980), TroncatoA(pieno, 980)},
          Caso{file.substr(0, 1000), TroncatoA(pieno, 1000)},
          Caso{file.substr(0, 1003), TroncatoA(pieno, 1003)}, Caso{file + "\r\n", pieno},
          Caso{file + std::string(1 << 20, 'x'), pieno}})
        EXPECT_EQ(LeggiProgrammazione(c.contenuto), c.atteso) << c.contenuto.size() << " bytes";
}

TEST(FileProgrammazione, TextsComeBackAsTyped) {
    DatiProgrammazione d;
    d.cognomeNome = "  Rossi Mario  ";
    d.messaggioDatiUtente = "Allarme\r\nimpianto ";
    // The fill byte is left out because it would end the text on reading. The other 255 values and
    // the 7 characters added below fit the 300 bytes of the slot.
    for (int b = 0x00; b <= 0xFF; ++b)
        if (b != 0x80) d.note.push_back(static_cast<char>(b));
    d.note += "\r\n, \"  ";
    // The trailing space survives because the padding is the fill byte, so spaces belong to the
    // text.
    d.numeri[3].numero = "0039 ";
    EXPECT_EQ(LeggiProgrammazione(ScriviProgrammazione(d)), d);
}

TEST(FileProgrammazione, FillByteInsideATextCutsItOnReading) {
    DatiProgrammazione d;
    d.cognomeNome = std::string("Ros") + riemp + "si";
    d.localita = std::string(1, riemp) + "Milano";
    const DatiProgrammazione letto = LeggiProgrammazione(ScriviProgrammazione(d));
    EXPECT_EQ(letto.cognomeNome, "Ros");
    EXPECT_EQ(letto.localita, "");
    // The neighbouring slot stays empty: what follows a fill byte does not turn up in the next
    // field.
    EXPECT_EQ(letto.ragioneSociale, "");
}

TEST(FileProgrammazione, TypeDigits) {
    const std::string base = ScriviProgrammazione(DatiProgrammazione{});
    struct Caso {
        char cifra;
        TipoNumero atteso;
    };
    // Only the digits 0, 1 and 2 select another type; anything else, including the fill byte and
    // NUL, reads as CENTRO.
    for (const Caso& c :
         {Caso{'0', TipoNumero::SMS}, Caso{'1', TipoNumero::FAX}, Caso{'2', TipoNumero::OPT},
          Caso{'3', TipoNumero::CENTRO}, Caso{'4', TipoNumero::CENTRO},
          Caso{'x', TipoNumero::CENTRO}, Caso{' ', TipoNumero::CENTRO},
          Caso{riemp, TipoNumero::CENTRO}, Caso{'\0', TipoNumero::CENTRO}}) {
        std::string file = base;
        // This is byte 993, the last type digit. Number 22, just before it, must keep the SMS of
        // the default file.
        file[970 + 23] = c.cifra;
        const DatiProgrammazione letto = LeggiProgrammazione(file);
        EXPECT_EQ(letto.numeri[23].tipo, c.atteso) << "digit " << int(c.cifra);
        EXPECT_EQ(letto.numeri[22].tipo, TipoNumero::SMS);
    }
}

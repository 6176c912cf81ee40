// The device image: the fill from the configuration, the zeroing and the read-back.
#include "link/ImmagineDispositivo.h"

#include "link/Pacchetti.h"
#include "support/link/ConfigurazioneDiProva.h"
#include "support/link/TabellaSpedita.h"

#include <gtest/gtest.h>

using namespace ImmagineDispositivo;

namespace {

// The negative case is not handled: the cast to size_t would turn it into a huge length, so quanti
// must be zero or more.
std::string ff(int quanti) {
    return std::string(static_cast<std::size_t>(quanti), '\xFF');
}

// Blanks the seven user fields, which have no record in the device image, so the result is all
// that a read-back can return. The parameter is a copy, so the caller's configuration keeps its
// user data.
DatiProgrammazione soloPeriferica(DatiProgrammazione d) {
    d.cognomeNome = d.ragioneSociale = d.indirizzoUtente = d.localita = d.cap = d.telefono =
        d.note = "";
    return d;
}

} // namespace

TEST(ImmagineDispositivo, FillPutsEveryPartInItsRecord) {
    const DatiProgrammazione d = ConfigurazioneDiProva();
    const DatiPeriferica p = RiempiPerScrittura(d);
    // Records are numbered from 1 to 51, so entry 0 of the image has no part and must stay empty.
    EXPECT_EQ(p[0], "");
    EXPECT_EQ(p[1], d.messaggioDatiUtente);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(p[2 + i], d.messaggioIngresso[i]) << i;
    EXPECT_EQ(p[6], d.messaggioAperto);
    EXPECT_EQ(p[7], d.messaggioChiuso);
    EXPECT_EQ(p[8], d.messaggioBatteria);
    // Four runs of four consecutive records, one entry per u: with u = 2 these are records 11, 15,
    // 19 and 23.
    for (int u = 0; u < 4; ++u) {
        EXPECT_EQ(p[9 + u], d.messaggioAttivazione[u]) << u;
        EXPECT_EQ(p[13 + u], d.messaggioDisattivazione[u]) << u;
        EXPECT_EQ(p[17 + u], d.codiceAttivazione[u]) << u;
        EXPECT_EQ(p[21 + u], d.codiceDisattivazione[u]) << u;
    }
    EXPECT_EQ(p[25], d.codiceInterrogazione);
    // The stored number lacks the first character of the configuration's text, which the read-back
    // puts in front again as "+".
    EXPECT_EQ(p[50], "393359609600");
    EXPECT_EQ(p[51], "0427");
}

TEST(ImmagineDispositivo, NumberRecordIsItsDigitsAndOneTypeByte) {
    DatiProgrammazione d;
    // The value 9 lies outside the named types and must be written as 3, the same byte as CENTRO.
    const std::pair<TipoNumero, char> tipi[] = {{TipoNumero::SMS, '\x00'},
                                                {TipoNumero::FAX, '\x01'},
                                                {TipoNumero::OPT, '\x02'},
                                                {TipoNumero::CENTRO, '\x03'},
                                                {static_cast<TipoNumero>(9), '\x03'}};
    for (const auto& [tipo, codice] : tipi) {
        // Slots 0 and 23 are the two ends of the number list and land in records 26 and 49, so a
        // shifted or shortened loop over the numbers shows up here.
        d.numeri[0] = {"0212345", tipo};
        d.numeri[23] = {"", tipo};
        const DatiPeriferica p = RiempiPerScrittura(d);
        // Adding a char keeps the zero byte of SMS, which would be lost if it were written inside
        // a plain literal.
        EXPECT_EQ(p[26], std::string("0212345") + codice);
        // A slot without digits still gets its type byte, so its record is one byte long and not
        // empty.
        EXPECT_EQ(p[49], std::string(1, codice));
    }
}

TEST(ImmagineDispositivo, FillTakesNothingFromTheUserDataAndDropsTheListItemsFirstCharacter) {
    DatiProgrammazione d = ConfigurazioneDiProva();
    const DatiPeriferica prima = RiempiPerScrittura(d);
    d = soloPeriferica(d);
    // The seven user fields are now blank, yet the whole image must equal the one filled before.
    EXPECT_EQ(RiempiPerScrittura(d), prima);
    // Dropping the first character has to cope with a text that has none: both "" and "+" must
    // give an empty record 50.
    d.numeroCentroServizi = "";
    EXPECT_EQ(RiempiPerScrittura(d)[50], "");
    d.numeroCentroServizi = "+";
    EXPECT_EQ(RiempiPerScrittura(d)[50], "");
}

TEST(ImmagineDispositivo, ZeroingGivesEachRecordItsCountOfZeroBytes) {
    const TabellaIndirizzi t = TabellaSpedita();
    // The second argument is the last record to fill: with 10 instead of 51, record 11 stays
    // empty.
    const DatiPeriferica p = AzzeraPerLettura(t, 51);
    EXPECT_EQ(p[0], "");
    for (int r = 1; r <= 51; ++r)
        EXPECT_EQ(p[r], std::string(static_cast<std::size_t>(byteSpediti(r)), '\0')) << r;

    TabellaIndirizzi zero = t;
    // Counts are texts padded to two places, so "0 " must be read as the number 0 despite its
    // trailing space.
    zero[7].numeroByte = "0 ";
    EXPECT_EQ(AzzeraPerLettura(zero, 51)[7], "");
    // Records the table does not describe stay empty.
    EXPECT_EQ(AzzeraPerLettura(t, 10)[11], "");
    // Five entries describe records 0 to 4. Record 4 still gets its 16 zero bytes, while record 5,
    // the first past the end, stays empty although 51 records were asked for.
    TabellaIndirizzi corta(t.begin(), t.begin() + 5);
    EXPECT_EQ(AzzeraPerLettura(corta, 51)[4].size(), 16u);
    EXPECT_EQ(AzzeraPerLettura(corta, 51)[5], "");
}

TEST(ImmagineDispositivo, TextsAreCutAtTheirFirstFillByte) {
    DatiPeriferica p;
    p[1] = ff(80);
    p[2] = "Ingresso";
    // The cut is made at the first 0xFF and is not a trim of the end: "CD" after the fill must
    // vanish too.
    p[3] = "AB" + ff(3) + "CD";
    p[25] = "";
    // The "+" is added after the cut, so a record of nothing but fill reads back as "+" and not as
    // an empty text.
    p[50] = ff(16);
    p[51] = "0427";
    const DatiProgrammazione d = DecodificaLettura(p);
    EXPECT_EQ(d.messaggioDatiUtente, "");
    EXPECT_EQ(d.messaggioIngresso[0], "Ingresso");
    EXPECT_EQ(d.messaggioIngresso[1], "AB");
    EXPECT_EQ(d.codiceInterrogazione, "");
    EXPECT_EQ(d.numeroCentroServizi, "+");
    EXPECT_EQ(d.codicePeriferica, "0427");
    p[50] = "39335" + ff(11);
    EXPECT_EQ(DecodificaLettura(p).numeroCentroServizi, "+39335");
}

TEST(ImmagineDispositivo, NumberTakesItsTypeFromTheLastByteAndItsDigitsFromItsField) {
    struct Caso {
        const char* nome;
        std::string record;
        std::string numero;
        TipoNumero tipo;
    };
    // A full record has 17 bytes, for example 7 digits, 9 fill bytes and the type byte. The type
    // is the last byte whatever the length, and the digits come from at most 16 bytes before it,
    // up to the first fill byte: the six bytes "12345\x02" give "12345" and OPT. Records ending in
    // a zero byte are built with + '\0' because a literal converted to std::string would stop
    // there.
    const Caso casi[] = {
        {"seven digits, fill, FAX", "1234567" + ff(9) + "\x01", "1234567", TipoNumero::FAX},
        {"SMS", std::string("12") + ff(14) + '\0', "12", TipoNumero::SMS},
        {"OPT", "12" + ff(14) + "\x02", "12", TipoNumero::OPT},
        {"CENTRO", "12" + ff(14) + "\x03", "12", TipoNumero::CENTRO},
        {"a last byte of 0xFF is CENTRO", "12" + ff(15), "12", TipoNumero::CENTRO},
        {"a last byte of 0x04 is CENTRO", "12" + ff(14) + "\x04", "12", TipoNumero::CENTRO},
        {"empty record: no number, CENTRO", "", "", TipoNumero::CENTRO},
        {"type byte alone", std::string(1, '\x01'), "", TipoNumero::FAX},
        {"sixteen digits fill the field", "1234567890123456\x01", "1234567890123456",
         TipoNumero::FAX},
        {"a longer answer is read from its first 16 bytes", "12" + ff(14) + "99\x02", "12",
         TipoNumero::OPT},
        // Records of 16 bytes or fewer leave no fill byte when the digits fill them.
        {"six-byte record, full", "12345\x02", "12345", TipoNumero::OPT},
        {"sixteen-byte record, full", std::string("123456789012345") + '\0', "123456789012345",
         TipoNumero::SMS},
        {"short answer without fill", std::string("123") + '\0', "123", TipoNumero::SMS},
        {"short record with fill", "12" + ff(3) + "\x01", "12", TipoNumero::FAX},
    };
    for (const Caso& c : casi) {
        // Both ends of the number list, records 26 and 49, must decode alike.
        for (int k : {0, 23}) {
            DatiPeriferica p;
            p[26 + k] = c.record;
            const NumeroTelefono n = DecodificaLettura(p).numeri[k];
            EXPECT_EQ(n.numero, c.numero) << c.nome;
            EXPECT_EQ(n.tipo, c.tipo) << c.nome;
        }
    }
}

TEST(ImmagineDispositivo, WhatIsWrittenReadsBackAsTheSameConfiguration) {
    // Every record goes through its write packet's data field, as the device keeps it.
    const TabellaIndirizzi t = TabellaSpedita();
    const DatiProgrammazione d = ConfigurazioneDiProva();
    const DatiPeriferica scritta = RiempiPerScrittura(d);
    DatiPeriferica letta;
    // Bytes 0 to 3 of a packet are the letter, the count and the address, and the last one is the
    // check code. Dropping these five leaves the data: a 22-byte packet yields 17 bytes, starting
    // at offset 4.
    for (int r = 1; r <= 51; ++r) {
        const std::string p = CostruisciPacchetto(Pacchetti::scrittura, t, scritta, r);
        letta[r] = p.substr(4, p.size() - 5);
    }
    EXPECT_EQ(DecodificaLettura(letta), soloPeriferica(d));

    // The same holds with number records of 14 bytes, where a full number leaves no fill.
    TabellaIndirizzi stretta = t;
    // Fourteen bytes hold 13 digits and the type. A longer number in the test configuration would
    // be cut by the packet, and the comparison below would fail.
    for (int r = 26; r <= 49; ++r)
        stretta[r].numeroByte = "14";
    // Only the number records are replaced; the other entries of letta still hold the first pass.
    for (int r = 26; r <= 49; ++r) {
        const std::string p = CostruisciPacchetto(Pacchetti::scrittura, stretta, scritta, r);
        letta[r] = p.substr(4, p.size() - 5);
    }
    EXPECT_EQ(DecodificaLettura(letta), soloPeriferica(d));
}

// Packet layout, check code and completeness test of the serial protocol.
#include "link/Pacchetti.h"

#include "support/link/FakePorta.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// Takes the bytes as numbers so that 0x00 can stand anywhere; a plain literal would end at the
// first zero byte.
std::string byte(std::initializer_list<int> codici) {
    std::string s;
    for (int c : codici)
        s += static_cast<char>(c);
    return s;
}

std::string ff(int quanti) {
    return std::string(static_cast<std::size_t>(quanti), '\xFF');
}

// A table of 52 entries with record r at address A and n bytes.
TabellaIndirizzi tabellaCon(int r, int A, int n) {
    TabellaIndirizzi t(52, RecordIndirizzo{"0  ", "0 "});
    // Pads the numbers to the table's text widths, three places for the address and two for the
    // count. The index r must be below 52.
    t[static_cast<std::size_t>(r)] = {RecordIndirizzo::aLarghezza(std::to_string(A), 3),
                                      RecordIndirizzo::aLarghezza(std::to_string(n), 2)};
    return t;
}

// Only record r has data and a table entry of its own, so a packet built from any other record
// would show different bytes.
std::string pacchetto(char lettera, int r, int A, int n, const std::string& record) {
    DatiPeriferica dati;
    dati[static_cast<std::size_t>(r)] = record;
    return CostruisciPacchetto(lettera, tabellaCon(r, A, n), dati, r);
}

} // namespace

TEST(Pacchetti, WorkedExampleOfATextRecord) {
    // The count 0x08 is 5 data bytes plus 3, for the two address bytes and the check code. Address
    // 300 is 0x012C. The check code is the XOR from the count on: 08, 01 and 2C give 25, the
    // letters 41 and 42 turn it into 26, and three FF bytes make it D9.
    const std::string scritto = byte({0x53, 0x08, 0x01, 0x2C, 0x41, 0x42, 0xFF, 0xFF, 0xFF, 0xD9});
    EXPECT_EQ(pacchetto('S', 3, 300, 5, "AB"), scritto);
    EXPECT_EQ(pacchetto('L', 3, 300, 5, std::string(5, '\0')),
              byte({0x4C, 0x08, 0x01, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x00, 0x25}));
    // The device's answer is the write packet itself: complete and with a good check code.
    EXPECT_TRUE(PacchettoTotale(scritto));
    EXPECT_TRUE(VerificaCK(scritto));
}

TEST(Pacchetti, WorkedExampleOfANumberRecordKeepsTheTypeByteLast) {
    // Here the count is 16 + 3 = 19, or 0x13, and the 12 fill bytes go between the digits and the
    // type. Being even in number, they cancel out in the XOR, which ends at 0xDD.
    const std::string atteso =
        byte({0x53, 0x13, 0x01, 0xFF, 0x31, 0x32, 0x33}) + ff(12) + byte({0x00, 0xDD});
    // The explicit length 4 keeps the zero type byte in the record.
    EXPECT_EQ(pacchetto('S', 26, 511, 16, std::string("123\0", 4)), atteso);
    EXPECT_EQ(atteso.size(), 21u);
    // A read request carries the record as it is: no byte is taken for a type.
    EXPECT_EQ(pacchetto('L', 26, 511, 16, std::string("123\0", 4)).substr(4, 16),
              std::string("123\0", 4) + ff(12));
}

TEST(Pacchetti, AddressGoesHighByteFirst) {
    // 999 is the largest address that three decimal places can hold: 3 * 256 + 231 gives 03 E7.
    const std::pair<int, std::string> casi[] = {
        {255, byte({0x00, 0xFF})}, {511, byte({0x01, 0xFF})}, {767, byte({0x02, 0xFF})},
        {256, byte({0x01, 0x00})}, {0, byte({0x00, 0x00})},   {999, byte({0x03, 0xE7})}};
    for (const auto& [A, atteso] : casi)
        EXPECT_EQ(pacchetto('S', 3, A, 5, "AB").substr(2, 2), atteso) << A;
}

TEST(Pacchetti, DataFieldIsAlwaysExactlyTheByteCount) {
    struct Caso {
        const char* nome;
        int r;
        int n;
        std::string record;
        std::string dati;
    };
    // In records 26 to 49 the last byte is set aside as the type, the digits are cut or filled to
    // n - 1 bytes, and the type goes last. With n = 6, "12345678\x03" keeps "12345" and then 03.
    // Elsewhere the record is simply cut or filled to n.
    const Caso casi[] = {
        {"text of exactly n bytes gets no fill", 3, 4, "ABCD", "ABCD"},
        {"empty text is all fill", 3, 4, "", ff(4)},
        {"number of its type byte alone", 30, 17, std::string(1, '\x02'), ff(16) + "\x02"},
        {"number filling its field", 30, 6, "12345\x01", "12345\x01"},
        // A record longer than its count is cut so the count still matches the packet.
        {"text longer than n is cut", 3, 5, "ABCDEFG", "ABCDE"},
        {"number longer than n keeps its type byte", 30, 6, "12345678\x03", "12345\x03"},
        {"count of 0 carries no data", 30, 0, "12\x01", ""},
        {"records outside 26 to 49 have no type byte", 25, 6, "AB\x01", "AB\x01\xFF\xFF\xFF"},
        {"record 50 has no type byte", 50, 4, "39\x01", "39\x01\xFF"},
    };
    for (const Caso& c : casi) {
        const std::string p = pacchetto('S', c.r, 70, c.n, c.record);
        EXPECT_EQ(p.substr(4, p.size() - 5), c.dati) << c.nome;
        EXPECT_EQ(static_cast<unsigned char>(p[1]), c.n + 3) << c.nome;
        EXPECT_TRUE(PacchettoTotale(p)) << c.nome;
        EXPECT_TRUE(VerificaCK(p)) << c.nome;
    }
}

TEST(Pacchetti, SendersHandTheWholePacketToThePortInOneCall) {
    FakePorta porta;
    porta.apri();
    DatiPeriferica dati;
    dati[3] = "AB";
    const TabellaIndirizzi t = tabellaCon(3, 300, 5);
    InviaPPacchetto(porta, t, dati, 3);
    dati[3] = std::string(5, '\0');
    InviaLPacchetto(porta, t, dati, 3);
    // Exactly two entries for two packets: a sender that passed its packet on in pieces would
    // leave more.
    ASSERT_EQ(porta.inviati.size(), 2u);
    EXPECT_EQ(porta.inviati[0], byte({0x53, 0x08, 0x01, 0x2C, 0x41, 0x42, 0xFF, 0xFF, 0xFF, 0xD9}));
    EXPECT_EQ(porta.inviati[1], byte({0x4C, 0x08, 0x01, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x00, 0x25}));
}

TEST(Pacchetti, CompleteExactlyAtCountPlusTwo) {
    // The count 0x08 leaves out the letter and itself, so the packet is complete at 8 + 2 = 10
    // bytes.
    const std::string risposta = byte({0x53, 0x08, 0x01, 0x2C, 0x41, 0x42, 0xFF, 0xFF, 0xFF, 0xD9});
    EXPECT_FALSE(PacchettoTotale(""));
    for (int b : {0x00, 0x53, 0xE4, 0xFF})
        EXPECT_FALSE(PacchettoTotale(byte({b})));
    EXPECT_TRUE(PacchettoTotale(byte({0x53, 0x00})));
    // The first byte is never looked at.
    EXPECT_TRUE(PacchettoTotale(byte({0x41, 0x01, 0x00})));
    EXPECT_FALSE(PacchettoTotale(risposta.substr(0, 9)));
    std::string lunga = risposta;
    // The length must equal the count plus two, not merely reach it. Going on to 310 bytes also
    // covers 266, which would look like 10 if the length were kept in a single byte.
    for (int i = 0; i < 300; ++i) {
        lunga += 'A';
        EXPECT_FALSE(PacchettoTotale(lunga)) << lunga.size();
    }
}

TEST(Pacchetti, CheckCodeFoldsEveryByteFromTheCountOn) {
    const std::string risposta = byte({0x53, 0x08, 0x01, 0x2C, 0x41, 0x42, 0xFF, 0xFF, 0xFF, 0xD9});
    EXPECT_EQ(CalcolaCK(""), 0);
    EXPECT_EQ(CalcolaCK("S"), 0);
    EXPECT_EQ(CalcolaCK(risposta.substr(0, 9)), 0xD9);
    // With fewer than two bytes there is nothing to fold, the result is 0 and the check passes. A
    // good check code therefore says nothing about completeness, which PacchettoTotale has to
    // establish.
    EXPECT_TRUE(VerificaCK(""));
    EXPECT_TRUE(VerificaCK("\x7F"));
    EXPECT_TRUE(VerificaCK(risposta));
    std::string lettera = risposta;
    // The letter is outside the fold, so changing it goes unnoticed.
    lettera[0] = 'X';
    EXPECT_TRUE(VerificaCK(lettera));
    // Starts at 1 to skip the letter. Flipping one bit in any later byte, the check code included,
    // leaves 0x10 in the XOR instead of 0.
    for (std::size_t i = 1; i < risposta.size(); ++i) {
        std::string guasta = risposta;
        guasta[i] = static_cast<char>(guasta[i] ^ 0x10);
        EXPECT_FALSE(VerificaCK(guasta)) << i;
    }
}
